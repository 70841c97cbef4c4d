/*
 * Creates objects from template paths, finds and destroys them by name, and sends HTTP requests
 * whose answers are logged. Paths pass through Get_Template, which yields an empty template when
 * nothing can be made, and Instantiate_By_TemplateObject turns that into nullptr, so callers must
 * check the result. The engine's template hooks do the building where they are installed;
 * otherwise a bare object is made. For requests, update calls the HTTP client's deliver each
 * frame, and the logged text goes through Printable and then Hidden.
 */
#include "game/core/MbvGeneral.h"

#include <cstdio>
#include <vector>

#include "engine/net/http_client.h"
#include "engine/platform/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/template_hook.h"
#include "game/core/AppCore.h"
#include "game/services/PrsCore_Analytic.h"

namespace ih {

MbvTemplate MbvGeneral::Get_Template(const std::string& prmPath) const {
    if (prmPath.empty()) return {};
    const eng::TemplateHooks& hooks = eng::templateHooks();
    // Without an exists hook, any path that is not empty is accepted.
    if (hooks.exists && !hooks.exists(prmPath)) return {};
    return MbvTemplate{prmPath};
}

eng::GameObject* MbvGeneral::Instantiate_By_TemplatePath(const std::string& prmPath,
                                                         const glm::vec3& prmPos,
                                                         const glm::quat& prmRot,
                                                         eng::GameObject* prmParentT) {
    return Instantiate_By_TemplateObject(Get_Template(prmPath), prmPos, prmRot, prmParentT);
}

eng::GameObject* MbvGeneral::Instantiate_By_TemplateObject(const MbvTemplate& prmTemplate,
                                                           const glm::vec3& prmPos,
                                                           const glm::quat& prmRot,
                                                           eng::GameObject* prmParentT) {
    if (!prmTemplate) return nullptr;
    // The new object goes into its parent's scene, which need not be this component's own; without
    // a parent it goes into this one's.
    eng::Scene& scene = prmParentT ? prmParentT->scene() : gameObject().scene();
    eng::GameObject* go = nullptr;
    if (const auto& make = eng::templateHooks().instantiate) {
        go = make(scene, prmTemplate.strPath, prmParentT);
        // A hook that makes nothing ends the call here; there is no fallback to a bare object.
        if (!go) return nullptr;
    } else {
        const std::string& path = prmTemplate.strPath;
        const size_t slash = path.rfind('/');
        // The bare object is named after the path's last piece: "Prefabs/General/goEmpty" gives
        // "goEmpty", and a path without a slash is used whole.
        go = scene.createObject(slash == std::string::npos ? path : path.substr(slash + 1),
                                prmParentT);
    }
    go->transform().setPosition(prmPos);
    go->transform().setRotation(prmRot);
    return go;
}

void MbvGeneral::DestroyObject(eng::GameObject* prmObj) {
    if (prmObj) prmObj->scene().destroy(prmObj);
}

void MbvGeneral::DestroyObject(eng::Component* prmComp) {
    if (prmComp) prmComp->gameObject().scene().destroy(prmComp);
}

void MbvGeneral::DestroyObject_By_Name(eng::GameObject* prmTransform, std::string_view prmName) {
    // With a parent the search stays below it; with nullptr it covers this component's scene.
    eng::GameObject* target =
        prmTransform ? prmTransform->findChild(prmName) : gameObject().scene().find(prmName);
    if (target) DestroyObject(target);
}

void MbvGeneral::DestryoAllChidren(eng::GameObject* prmParent) {
    if (!prmParent) return;
    // Descendants at every depth are gathered before the first destroy, so child counts and
    // indices hold during the walk.
    std::vector<eng::GameObject*> doomed;
    std::vector<eng::GameObject*> stack{prmParent};
    while (!stack.empty()) {
        eng::GameObject* cur = stack.back();
        stack.pop_back();
        for (size_t i = 0; i < cur->childCount(); ++i) {
            eng::GameObject* c = cur->child(i);
            // A descendant with the parent's own name is not listed itself, but its children are
            // still visited.
            if (c->name() != prmParent->name()) doomed.push_back(c);
            stack.push_back(c);
        }
    }
    for (eng::GameObject* g : doomed) g->scene().destroy(g);
}

eng::GameObject* MbvGeneral::Find_Object_By_Name(eng::GameObject* prmParent,
                                                 std::string_view prmName) {
    if (!prmParent) return nullptr;
    if (prmParent->name() == prmName) return prmParent;
    return prmParent->findInChildren(prmName);
}

namespace {

// What a server sent, as one printable line of bounded length.
std::string Printable(const std::string& text) {
    constexpr size_t kShown = 1000;
    std::string out;
    for (size_t i = 0; i < text.size() && out.size() < kShown; ++i) {
        // Where char is signed, a byte such as 0xe9 would otherwise turn negative and print as
        // ffffffe9.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        }
    }
    // The size named is that of the whole text before escaping. One escape adds four characters,
    // so the part shown can reach 1003.
    if (out.size() >= kShown) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

std::string Hidden(const std::string& text) {
    return AppCore::thePC_Analytic ? AppCore::thePC_Analytic->HideSecret(text) : text;
}

}  // namespace

void MbvGeneral::SendRequestLog(const std::string& prmUri) {
    GetRequest(prmUri);
}

void MbvGeneral::GetRequest(const std::string& uri) {
    // The page name: the address's last piece without its query.
    std::string page = uri.substr(0, uri.find('?'));
    // "a/page?x=1" gives "page". Without a slash, rfind returns npos, and adding 1 wraps to 0,
    // which keeps the whole text.
    page = page.substr(page.rfind('/') + 1);
    // The page name is copied into the callback, since the answer may come after this method has
    // returned.
    eng::http().get(uri, [page](const eng::HttpResult& r) {
        switch (r.kind) {
            case eng::HttpResult::Kind::Ok:
                eng::log::info(page + ":\nReceived: " + Hidden(Printable(r.body)));
                break;
            case eng::HttpResult::Kind::HttpError:
                eng::log::error(page + ": HTTP Error: " + Hidden(Printable(r.error)));
                break;
            case eng::HttpResult::Kind::Failed:
                eng::log::error(page + ": Error: " + Hidden(Printable(r.error)));
                break;
        }
    });
}

void MbvGeneral::update() {
    eng::http().deliver();
}

}  // namespace ih
