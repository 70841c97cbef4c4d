// Every path the catalogues can give for a game value resolves to a generated asset: a name
// spelled differently in the catalogue and the generator shows up here, not as a blank model.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/resources/resources.h"
#include "game/rules/GameEnums.h"
#include "game/rules/Lib_ImagePaths.h"
#include "game/rules/Lib_MeshPaths.h"
#include "game/rules/Lib_SoundPath.h"
#include "game/rules/Lib_TemplatePaths.h"
#include "game/rules/data/UnitModelTable.h"

namespace ih {
namespace {

// Collects the asset paths the catalogues return for a wide range of game values, then checks that
// each one resolves to a file. The lists here supply ammunition, detail levels, signs, effects and
// sounds, while units come straight from the model table. everyCataloguePath runs these values
// through the mesh, image, template and sound lookups and sorts the answers into a Wanted; the
// test then resolves each set with the extensions that suit its kind. A value added to one of
// these enums is covered only once it is listed here too.
const std::vector<int> kAmmo = {AmmoKind::LASER_01,   AmmoKind::LASER_02,   AmmoKind::LASER_03,
                                AmmoKind::LASER_04,   AmmoKind::LASER_05,   AmmoKind::MISSILE_01,
                                AmmoKind::MISSILE_02, AmmoKind::MISSILE_03, AmmoKind::MISSILE_04,
                                AmmoKind::MISSILE_05};
// Meshes are looked up once per detail level, so a model lacking just one of its three levels is
// still noticed.
const std::vector<int> kLevels = {LowPolyLevel::POLY10, LowPolyLevel::POLY40, LowPolyLevel::POLY70};
const std::vector<int> kSigns = {RoadSignKind::STOP,
                                 RoadSignKind::YIELD,
                                 RoadSignKind::CROSSROAD_AHEAD,
                                 RoadSignKind::AHEAD_ONLY,
                                 RoadSignKind::TURN_LEFT_AHEAD,
                                 RoadSignKind::TURN_RIGHT_AHEAD,
                                 RoadSignKind::MAXIMUM_SPEED_30,
                                 RoadSignKind::MAXIMUM_SPEED_70,
                                 RoadSignKind::MINIMUM_SPEED_40,
                                 RoadSignKind::MINIMUM_SPEED_60,
                                 RoadSignKind::ONE_WAY_TRAFFIC,
                                 RoadSignKind::TWO_WAY_TRAFFIC,
                                 RoadSignKind::MATCH_ENERGY_01,
                                 RoadSignKind::MATCH_ENERGY_02};
const std::vector<int> kEffects = {EffectType::Explosion_Standard, EffectType::Explosion_SmokeSmall,
                                   EffectType::Explosion_SmokeGroundSmall,
                                   EffectType::Explosion_Nuke, EffectType::FlameThrower_01};
const std::vector<int> kSounds = {
    SoundType::AMMO_LASER_01,    SoundType::AMMO_LASER_02,          SoundType::AMMO_LASER_03,
    SoundType::AMMO_MISSILE_01,  SoundType::AMMO_MISSILE_02,        SoundType::AMMO_MISSILE_03,
    SoundType::AMMO_MISSILE_04,  SoundType::EXPLOSION_EXPLOSION_01, SoundType::ENGINE_ENGINE_01,
    SoundType::ENGINE_ENGINE_02, SoundType::ENGINE_ENGINE_03};

// One set for each kind of asset, because each kind is resolved with its own file extensions.
// Being sets, they hold a path shared by several values once, so a missing file is reported once,
// and in sorted order.
struct Wanted {
    std::set<std::string> meshes, images, templates, sounds;
};

Wanted everyCataloguePath() {
    Wanted w;
    // An empty path is how a catalogue says that it has nothing for a value, such as a turret
    // shadow for a unit without that turret, so it is left out instead of being reported as
    // missing.
    auto add = [](std::set<std::string>& s, const std::string& p) {
        if (!p.empty()) s.insert(p);
    };
    // Looping over the table means that a new unit row is checked without any change here.
    for (const models::UnitModelRow& row : models::kUnitModels) {
        const int m = row.unitKindDetail;
        for (int l : kLevels) add(w.meshes, Lib_MeshPaths::Get_MeshPath_By_UnitKindDetail(m, l));
        add(w.images, Lib_ImagePaths::Get_ImagePath_By_Shadow_UnitKindDetail(m));
        // Turret and propeller shadows are asked for at indexes 0 to 3 for every unit, whatever it
        // really carries; the indexes with no picture drop out as empty paths.
        for (int i = 0; i < 4; ++i) {
            add(w.images, Lib_ImagePaths::Get_ImagePath_By_Shadow_Turret(m, i));
            add(w.images, Lib_ImagePaths::Get_ImagePath_By_Shadow_Propeller(m, i));
        }
        // Icons and minimap pictures depend on the owning race, so both race ids are tried; a
        // picture made for one race only would otherwise go unnoticed.
        for (int race : {1, 2}) {
            add(w.images, Lib_ImagePaths::Get_ImagePath_By_Unit_Icon_01(m, race));
            add(w.images, Lib_ImagePaths::Get_ImagePath_By_MiniMap_Item(m, race, ""));
            // A ready or running capsule is drawn with its own picture.
            if (m == UnitKindDetail::ENERGY_01)
                add(w.images, Lib_ImagePaths::Get_ImagePath_By_MiniMap_Item(m, race, "_Capsule"));
        }
    }
    // Each kind of ammunition needs three assets: a template, an icon and a fire button picture.
    // The ten kinds therefore make 30 lookups.
    for (int a : kAmmo) {
        add(w.templates, Lib_TemplatePaths::Get_TemplatePath_By_AmmoKind(a));
        add(w.images, Lib_ImagePaths::Get_ImagePath_By_Ammo_Icon_01(a));
        add(w.images, Lib_ImagePaths::Get_ImagePath_By_FireButton_AmmoKind(a));
    }
    for (int e : kEffects) add(w.templates, Lib_TemplatePaths::Get_TemplatePath_By_EffectType(e));
    add(w.templates, Lib_TemplatePaths::Get_TemplatePath_By_General_Empty());
    add(w.templates, Lib_TemplatePaths::Get_TemplatePath_By_General_EmptyQuad());
    add(w.templates, Lib_TemplatePaths::Get_TemplatePath_By_General_Cube1());
    // Variants 0 to 3 are tried for each environment type. Only trees and hills are asked for
    // meshes by level, 4 variants x 3 levels x 2 types = 24 lookups; rocks and sources are covered
    // by their templates and pictures.
    for (int d = 0; d <= 3; ++d) {
        for (int l : kLevels) {
            add(w.meshes, Lib_MeshPaths::Get_MeshPath_By_EnvType(EnvType::TREE, d, l));
            add(w.meshes, Lib_MeshPaths::Get_MeshPath_By_EnvType(EnvType::HILL, d, l));
        }
        for (int t : {EnvType::TREE, EnvType::HILL, EnvType::ROCK, EnvType::SOURCE}) {
            add(w.templates, Lib_TemplatePaths::Get_TemplatePath_By_EnvType(t, d));
            add(w.images, Lib_ImagePaths::Get_ImagePath_By_Shadow_EnvType(t, d));
            add(w.images, Lib_ImagePaths::Get_ImagePath_By_Sprite_EnvType(t, d));
        }
        // Stains use the same range of ids, 0 to 3, so they share this loop, but they need no type
        // or level and are added once per id.
        add(w.images, Lib_ImagePaths::Get_ImagePath_By_StainId(d));
    }
    // A road type has one mesh but a minimap picture for each value of sc, so the three types give
    // 3 meshes and 12 picture lookups.
    for (int r : {RoadType::ROAD_01, RoadType::ROAD_CENTER_01, RoadType::ROAD_CROSSWALK_01}) {
        add(w.meshes, Lib_MeshPaths::Get_MeshPath_By_RoadType(r));
        for (int sc : {1, 2, 3, 4})
            add(w.images, Lib_ImagePaths::Get_ImagePath_By_MiniMap_Item_By_RoadTypeId(r, sc));
    }
    for (int wt : {WallType::WALL_01, WallType::WALL_CORNER_01}) {
        add(w.meshes, Lib_MeshPaths::Get_MeshPath_By_WallTypeId(wt));
        add(w.images, Lib_ImagePaths::Get_ImagePath_By_Shadow_WallType(wt));
        add(w.images, Lib_ImagePaths::Get_ImagePath_By_MiniMap_Item_By_WallTypeId(wt));
    }
    // Lights, signs and billboards have a mesh per level, while their shadows do not depend on the
    // level and are added once, after the loop.
    for (int l : kLevels) {
        add(w.meshes, Lib_MeshPaths::Get_MeshPath_By_RoadLightType(RoadLightType::ROADLIGHT_01, l));
        add(w.meshes, Lib_MeshPaths::Get_MeshPath_By_RoadSignType(RoadSignType::ROADSIGN_01, l));
        add(w.meshes, Lib_MeshPaths::Get_MeshPath_By_BillBoard(BillBoardKind::BILLBOARD_01, l));
    }
    add(w.meshes, Lib_MeshPaths::Get_MeshPath_By_AdvisorArrow());
    add(w.images,
        Lib_ImagePaths::Get_ImagePath_By_Shadow_RoadLightType(RoadLightType::ROADLIGHT_01));
    add(w.images, Lib_ImagePaths::Get_ImagePath_By_Shadow_RoadSignType(RoadSignType::ROADSIGN_01));
    add(w.images,
        Lib_ImagePaths::Get_ImagePath_By_Shadow_BillBoardKind(BillBoardKind::BILLBOARD_01));
    // The picture on a sign depends on its kind, not on the mesh, so all the listed kinds are
    // tried although there is a single sign model above.
    for (int s : kSigns) add(w.images, Lib_ImagePaths::Get_ImagePath_By_RoadSignText_SignKindId(s));
    for (int b : {BillBoardType::ENERGY_GAME_01, BillBoardType::HIVE_GAME_01})
        add(w.images, Lib_ImagePaths::Get_ImagePath_By_BillBoardText_BillBoardTypeId(b));
    add(w.images, Lib_ImagePaths::Get_ImagePath_By_CarService_Texture());
    for (int race : {1, 2}) {
        add(w.images, Lib_ImagePaths::Get_ImagePath_By_MiniMap_Detault(race));
        add(w.images, Lib_ImagePaths::Get_ImagePath_By_Race_Circle(race));
    }
    for (int pk : {PriceKind::Area_So01, PriceKind::Area_So02, PriceKind::Area_So03})
        add(w.images, Lib_ImagePaths::Get_ImagePath_By_PriceKind(pk));
    for (int v : {UnitValueType::HEALTH, UnitValueType::HEALTHMAX})
        add(w.images, Lib_ImagePaths::Get_ImagePath_By_UnitValueType(v));
    for (int s : kSounds) add(w.sounds, Lib_SoundPath::Get_SoundPath_By_SoundTypeId(s));
    return w;
}

TEST(CatalogueAssets, EveryPathResolves) {
    eng::Resources& res = eng::resources();
    // Without an asset folder nothing could resolve, so the test is skipped rather than reporting
    // every path as missing.
    if (res.assetRoot().empty()) GTEST_SKIP() << "no asset folder in this build";
    const Wanted w = everyCataloguePath();
    // The check below passes trivially on an empty set, and empty paths are dropped while
    // collecting. These lower limits make the test fail if the catalogues stop returning most of
    // their paths.
    EXPECT_GT(w.meshes.size(), 20u);
    EXPECT_GT(w.images.size(), 60u);
    // Resolves each path against the extensions allowed for its kind; an empty result means that
    // no file was found. EXPECT carries on after a failure, so one run lists every missing asset
    // with its kind and path.
    auto check = [&](const std::set<std::string>& paths, std::initializer_list<const char*> exts,
                     const char* kind) {
        for (const std::string& p : paths)
            EXPECT_FALSE(res.resolve(p, exts).empty()) << kind << " " << p;
    };
    check(w.meshes, {".gltf", ".glb", ".json"}, "mesh");
    check(w.templates, {".json", ".gltf", ".glb"}, "template");
    check(w.images, {".png"}, "image");
    check(w.sounds, {".wav", ".ogg"}, "sound");
}

}  // namespace
}  // namespace ih
