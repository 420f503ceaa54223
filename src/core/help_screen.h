#pragma once
#include <string>
#include <vector>

#include "core/registry.h"

namespace tq {

// What the message surfaces show; Help writes them, the front end draws them every frame and
// binds their close buttons to Help's Close* methods. Each surface is independent: showing one
// leaves the others as they are, and none of them blocks the game.
struct HelpScreen {
    // The message popup (helpPanel with its text helpPanelTxt).
    struct Popup {
        bool visible = false;
        std::string text;  // may hold rich-text colour tags and line breaks
        template <class V>
        void VisitFields(V&& v) const {
            v("visible", visible); v("text", text);
        }
    } popup;

    // The related-topic button under the popup text (RelationButton with its label RelationTxt).
    // Drawn inside the popup, so it is seen only while the popup is.
    struct RelationButton {
        bool visible = false;
        std::string label;
        bool hasAction = false;  // pressing opens `topic`; false after HelpClear
        std::string topic;
        template <class V>
        void VisitFields(V&& v) const {
            v("visible", visible); v("label", label); v("hasAction", hasAction); v("topic", topic);
        }
    } relation;

    // The tutorial panel (TeachPanel with its text TeachPanelTxt). A tutorial that came due
    // while another panel stood over the main screen is open but waiting: it stops the battle as
    // a shown one does, and is drawn and takes input only once the main screen is back.
    struct Teach {
        bool visible = false;
        std::string text;
        bool waiting = false;
        template <class V>
        void VisitFields(V&& v) const {
            v("visible", visible); v("text", text); v("waiting", waiting);
        }
    } teach;

    // The level-list panel (helpListPanel): a title (EFTitle) over rows (EFList), each row's
    // text in its child "LvTxt".
    struct ListRow {
        std::string LvTxt;
        Color color;  // UI::LvUnlock for reached rows, UI::LvLock for the others
        template <class V>
        void VisitFields(V&& v) const {
            v("LvTxt", LvTxt); v("color", color);
        }
    };
    struct List {
        bool visible = false;
        std::string title;
        std::vector<ListRow> rows;
        template <class V>
        void VisitFields(V&& v) const {
            v("visible", visible); v("title", title); v("rows", rows);
        }
    } list;

    template <class V>
    void VisitFields(V&& v) const {
        v("popup", popup); v("relation", relation); v("teach", teach); v("list", list);
    }
};

}  // namespace tq
