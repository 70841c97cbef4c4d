/*
 * Holds the sentences as a compile-time array and has the compiler check that two rows never share
 * both prefix and number. A row gives its code in two parts, so a family of sentences can repeat
 * one prefix and take enum constants as its numbers. PrsCore_Lang::InitComp later joins the parts
 * into the lookup key and copies both texts into its dictionary. The rows are constants, so
 * nothing here has to be set up or can change while the game runs.
 */
#pragma once
// Every text the player reads, in English and Turkish, in the order the table is filled; a new
// sentence is one more row. The settings page's labels stand with their settings
// (game/persistence/data/SettingTable.h), the unit models' names with their models
// (game/rules/data/UnitKindDetails.def).
// A code is its prefix, followed by a number in plain decimal where the row has one (district
// ids, ammunition kinds, market item types). "{0}" is filled in by the caller;
// PORTAL_BTNS holds three labels separated by ";".

#include <cstddef>
#include <iterator>
#include <string_view>

#include "game/rules/GameEnums.h"

namespace ih::sentences {

// Tells InitComp to append nothing to the prefix. The value is therefore taken: a row {"X_", -1}
// would be stored as "X_" and not as "X_-1". Zero is an ordinary number, as in the row that
// becomes "QUALITY_NM_0".
inline constexpr int kNoNumber = -1;

// An aggregate filled by position, so the order of the fields is the order inside the braces of
// each row. Both texts have the same type: swapping them still compiles, and the player would then
// read the wrong language. The views do not own their characters; they must point at string
// literals, which last as long as the program.
struct SentenceRow {
    // For a numbered row the prefix brings its own separator, since the number is joined on
    // directly. That is why "AMMO_KIND_NM_" ends in an underscore and "APP_QUIT" does not.
    std::string_view codePrefix;
    int codeNumber;  // kNoNumber: the prefix is the whole code
    // Ends up in slot 0 of LangItem::arrSentences, which GetSent also reads when it is given a
    // language id outside the array.
    std::string_view en;
    // Ends up in slot 1. GetSent falls back to English for an unknown language id, not for an
    // empty text, so a row left without its Turkish would show nothing to a Turkish player.
    std::string_view tr;
};

// The array takes its size from its rows, and both InitComp and hasUniqueCodes walk all of them,
// so no count has to be kept in step. Numbers within a family may have gaps: the districts go 1,
// 2, 3, 901 and on. Both texts of a row need the same markers: "{0}" stands in each, and the two
// PORTAL_BTNS texts each split into three labels. Neighbouring literals are joined with nothing
// between, so a piece that continues ends in its own space, as in "you " before "must go". Line
// breaks are placed separately for each language.
inline constexpr SentenceRow kSentences[] = {
    {"APP_QUIT", kNoNumber, "Quit Game", "Oyundan Çık"},
    {"GNRLW_MENU", kNoNumber, "Menu", "Menü"},
    {"MAINMENU_QUALITYINFO", kNoNumber, "Graphics Info", "Grafik Bilgisi"},
    {"MAINMENU_SETTINGS", kNoNumber, "Settings", "Ayarlar"},
    {"SETTINGS_TITLE", kNoNumber, "Settings", "Ayarlar"},
    {"SETTINGS_ON", kNoNumber, "On", "Açık"},
    {"SETTINGS_OFF", kNoNumber, "Off", "Kapalı"},
    {"SETTINGS_LANG_SYSTEM", kNoNumber, "System", "Sistem"},
    {"QUALITY_NM_", 0, "Very Low", "Çok Düşük"},
    {"QUALITY_NM_", 1, "Low", "Düşük"},
    {"QUALITY_NM_", 2, "Medium", "Orta"},
    {"QUALITY_NM_", 3, "High", "Yüksek"},
    {"QUALITY_NM_", 4, "Very High", "Çok Yüksek"},
    {"QUALITY_NM_", 5, "Ultra", "Ultra"},
    {"DISTRICT_NM_", 1, "Anatolia", "Anadolu"},
    {"DISTRICT_NM_", 2, "Nebula", "Nebula"},
    {"DISTRICT_NM_", 3, "Timbuktu", "Timbuktu"},
    {"DISTRICT_NM_", 901, "Hive Square", "Kovan Meydanı"},
    {"DISTRICT_NM_", 902, "Wall Rows", "Duvar Sıraları"},
    {"DISTRICT_NM_", 903, "Car Service", "Oto Servisi"},
    {"DISTRICT_NM_", 932, "Lydia", "Lidya"},
    {"AMMO_KIND_NM_", AmmoKind::LASER_01, "Laser 1", "Lazer 1"},
    {"AMMO_KIND_NM_", AmmoKind::LASER_02, "Laser 2", "Lazer 2"},
    {"AMMO_KIND_NM_", AmmoKind::LASER_03, "Laser 3", "Lazer 3"},
    {"AMMO_KIND_NM_", AmmoKind::LASER_04, "Laser 4", "Lazer 4"},
    {"AMMO_KIND_NM_", AmmoKind::MISSILE_01, "Mad-10 Missile", "Mad-10 Füze"},
    {"AMMO_KIND_NM_", AmmoKind::MISSILE_02, "Mad-50 Missile", "Mad-50 Füze"},
    {"AMMO_KIND_NM_", AmmoKind::MISSILE_04, "RA Missile", "RA Füze"},
    {"AMMO_KIND_NM_", AmmoKind::MISSILE_05, "TaP Missile", "TaP Füze"},
    {"UNIT_INFO_NM_HEALTH", kNoNumber, "Health", "Sağlık"},
    {"UNIT_INFO_NM_SHILED", kNoNumber, "Shield", "Kalkan"},
    {"AMMO_INFO_NM_POWER", kNoNumber, "Power", "Güç"},
    {"GENERALDESC_PRICE", kNoNumber, "Price", "Bedel"},
    {"GENERALDESC_FREE", kNoNumber, "Free", "Bedelsiz"},
    {"GENERALDESC_LEVEL", kNoNumber, "Level", "Seviye"},
    {"GENERALDESC_TELEPORT", kNoNumber, "Teleport", "Işınlan"},
    {"MARKET_DESC1", kNoNumber, "In this panel you can buy items available at the market",
     "Bu panel yardımıyla markette bulunan eşyalardan satın alabilirsin"},
    {"MARKET_ITEM_", MarketItemType::MAINTENANCE, "Health (Maintenance)", "Sağlık (Tamirat)"},
    {"MARKET_ITEM_", MarketItemType::STRENGTH, "Shield (Strength)", "Kalkan (Dayanıklılık)"},
    {"PORTAL_DESC1", kNoNumber,
     "In this portal, you can teleport to another activated portal. To activate any portal, you "
     "must go near that portal.",
     "Bu portal yardımıyla başka bir aktif portala ışınlanabilirsin. Bir portalı aktifleştirmek "
     "için onun yakınına gitmelisin"},
    {"PORTAL_DESC2A", kNoNumber, "Please select the portal you want to teleport",
     "Lütfen ışınlamak istediğin portalı seç"},
    {"PORTAL_DESC2B", kNoNumber, "There is no active portal that you can teleport to.",
     "Işınlanacağın aktif portal bulunamadı."},
    {"PORTAL_BTNS", kNoNumber, "Active;Inactive;Current Portal",
     "Aktif;Aktif Değil;Bulunduğun Portal"},
    {"PORTAL_NM", kNoNumber, "Portal {0}", "Portal {0}"},
    {"PORTAL_DESC_FOOTER", kNoNumber, "To activate this portal you have to go near",
     "Bu portalı aktifleştirmek için yakınına gitmelisin"},
    {"FIGHT_RESULT_HEADER", kNoNumber, "Fight Result", "Savaş Sonucu"},
    {"FIGHT_RESULT_WIN", kNoNumber, "You Win", "Kazandın"},
    {"FIGHT_RESULT_LOST", kNoNumber, "Your Vehicle Has Been Destroyed", "Aracın İmha Edildi"},
    {"FIGHT_RESULT_BTN_HDR_NEXTMAP", kNoNumber, "Next Game", "Sonraki Oyun"},
    {"FIGHT_RESULT_BTN_DESC1_NEXTMAP", kNoNumber,
     "Congratulations!!! You won this game. Now you can enter next game",
     "Tebrikler!!! Bu oyunu kazandın. Artık sonraki oyuna girebilirsin"},
    {"FIGHT_RESULT_DESC_FULLHEALTH", kNoNumber, "full", "tam dolu"},
    {"FIGHT_RESULT_BTN_HDR_REVIVE", kNoNumber, "Repair\nMy Vehicle", "Aracımı\nTamir Et"},
    {"FIGHT_RESULT_BTN_DESC1_REVIVE", kNoNumber,
     "Repair my vehicle near to last position with {0} health",
     "Aracımı yakında bir yerde {0} sağlık ile tamir et."},
    {"FIGHT_RESULT_BTN_HDR_RESTARTMAP", kNoNumber, "Restart Game", "Tekrar Başlat"},
    {"FIGHT_RESULT_BTN_DESC1_RESTARTMAP", kNoNumber,
     "You can restart this level and start from beginning of this map",
     "Bu seviyeyi tekrar başlatarak haritanın başından başlayabilirsin."},
    {"FIGHT_RESULT_BTN_HDR_LOADMAP", kNoNumber, "Load Game", "Oyunu Yükle"},
    {"FIGHT_RESULT_BTN_DESC1_LOADMAP", kNoNumber, "You can load last saved game",
     "Bu seviyeyi son kaydettiğin yerden başlayabilirsin"},
    {"MATCH_ENERGY_TXT_A1", kNoNumber, "An Energy Capsule Generated",
     "Yeni Bir Enerji Kapsülü Üretildi"},
    {"MATCH_ENERGY_BTN_A1", kNoNumber, "Detail", "Detay"},
    {"MATCH_ENERGY_TXT_B1", kNoNumber,
     "An energy capsule has been generated underground. You can bring this capsule to the "
     "surface and destroy it and thus have the blue energy. But remember, there will be many "
     "enemies that will prevent you from capturing this capsule.",
     "Yeraltında bir enerji kapsülü üretildi. Bu kapsülü yüzeye çıkarıp yakalayabilir ve böylece "
     "mavi enerjiye sahip olabilirsin. Ancak unutma, bu kapsülü ele geçirmeni engelleyecek birçok "
     "düşman olacak."},
    {"MATCH_ENERGY_TXT_B2", kNoNumber,
     "The values you earn for destroying the capsule:", "Kapsülü yok edince kazanacağın değer:"},
    {"MATCH_ENERGY_TXT_B3", kNoNumber,
     "Values required to bring capsule:", "Kapsülü yukarı çekmek için gereken değer:"},
    {"MATCH_ENERGY_BTN_B1", kNoNumber, "Bring Capsule", "Kapsülü Getir"},
    {"MATCH_ENERGY_TXT_B4", kNoNumber, "You need more Shield. You can purchase it from Market",
     "Daha Fazla Kalkana ihtiyacın var. Marketten satın alabilirsin"},
    {"MATCH_ENERGY_SIGNTXT1", kNoNumber, "New Capsule\nwill be generated in\n{0} sec",
     "Yeni Kapsül için\nkalan süre\n{0} sn"},
    {"MATCH_ENERGY_SIGNTXT2", kNoNumber, "An Energy\nCapsule Generated",
     "Yeni Bir Enerji\nKapsülü Üretildi"},
    {"MISSION_HIVE_LEFT_SEC", kNoNumber, "New Hive will\nbe generated in\n{0} sec",
     "Yeni Arı Kovanı\niçin kalan süre\n{0} sn"},
    {"MISSION_HIVE_ADVISER_01", kNoNumber, "Hive Generated", "Yeni Arı Kovanı Yaratıldı"},
    {"MISSION_DESC_INFO_HIVE", kNoNumber, "Destroy Hive and earn", "Arı Kovanını yok et ve kazan"},
    {"MISSION_DESC_INFO_DEFEND_UNIT", kNoNumber, "Destroy enemy {0} unit and clear area",
     "Düşman {0} birimini yok et ve alanı temizle"},
    {"MISSION_DESC_INFO_PATROL", kNoNumber, "Destroy and earn", "İmha et ve kazan"},
    {"GOAL_LINE", kNoNumber, "Destroy the enemy commanders: {0} left",
     "Düşman komutanlarını yok et: {0} kaldı"},
    {"GOAL_DONE", kNoNumber, "Every enemy commander is destroyed",
     "Bütün düşman komutanları yok edildi"},
    {"GOAL_ADVISER", kNoNumber, "Commander", "Komutan"},
    {"GOAL_CARD_TITLE", kNoNumber, "Your goal", "Hedefin"},
    {"GOAL_CARD_GOAL", kNoNumber,
     "Destroy the {0} enemy commanders to win the district. A red diamond floats over each one "
     "and marks it on the maps; the red arrow around your car points to the nearest.",
     "Bölgeyi kazanmak için {0} düşman komutanını yok et. Her birinin üstünde kırmızı bir elmas "
     "durur, haritalarda da onu gösterir; arabanın etrafındaki kırmızı ok en yakınını gösterir."},
    {"GOAL_CARD_GOAL_1", kNoNumber,
     "Destroy the enemy commander to win the district. A red diamond floats over it and marks "
     "it on the maps; the red arrow around your car points to it.",
     "Bölgeyi kazanmak için düşman komutanını yok et. Üstünde kırmızı bir elmas durur, "
     "haritalarda da onu gösterir; arabanın etrafındaki kırmızı ok onu gösterir."},
    {"GOAL_CARD_FIGHT", kNoNumber,
     "Drive with W, S, A, D or the helm. Fire with K, J, L or the buttons at the bottom right. "
     "What you destroy pays for missiles and shields in the Market.",
     "W, S, A, D ya da direksiyonla sür. K, J, L ya da sağ alttaki düğmelerle ateş et. Yok "
     "ettiklerin Marketteki füzeleri ve kalkanları öder."},
    {"GOAL_CARD_START", kNoNumber, "Tap or press Enter to start",
     "Başlamak için dokun ya da Enter'a bas"},
    {"REGION_NM_1_A", kNoNumber, "Great Hive", "Büyük Arı Kovanı"},
    {"REGION_NM_2_A", kNoNumber, "Death Gorge", "Ölüm Geçidi"},
    {"REGION_NM_3_A", kNoNumber, "Region-A", "A Bölgesi"},
    {"REGION_NM_3_B", kNoNumber, "Region-B", "B Bölgesi"},
    {"REGION_NM_3_C", kNoNumber, "Gorge", "Geçit"},
};

// No code is listed twice.
constexpr bool hasUniqueCodes() {
    // The inner loop starts one past the outer, so a row is never compared with itself and each
    // pair is met once; four rows would give six comparisons. A pair clashes only if both parts
    // agree: QUALITY_NM_ with 0 and with 1 may stand together, and so may SETTINGS_ON and
    // SETTINGS_OFF, which share kNoNumber but differ in prefix. The parts are compared as written,
    // not as the joined key. The work grows with the square of the row count and is done by the
    // compiler, which limits the steps of a constant evaluation.
    for (size_t i = 0; i < std::size(kSentences); ++i)
        for (size_t j = i + 1; j < std::size(kSentences); ++j)
            if (kSentences[i].codePrefix == kSentences[j].codePrefix &&
                kSentences[i].codeNumber == kSentences[j].codeNumber)
                return false;
    // Reached only after every pair has been compared without a match.
    return true;
}
// Stops the build on a repeated code. Without it the mistake would show only at start-up, where
// AddLangItem keeps the earlier row, drops the later one and logs a warning. The settings' labels
// and the unit models' names go into the same dictionary but are not part of this check, so a
// clash with one of them is met only by that warning.
static_assert(hasUniqueCodes());

}  // namespace ih::sentences
