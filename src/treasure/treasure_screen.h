#pragma once
// What the box screen, the summary of an automatic opening and the owned-treasure list show;
// the treasure manager writes them, the front end draws them.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tq {

// Entry `index` of a picture table: "TreasureImg" (ids 0..33), "TreasureImg1000" (id - 1000)
// or "TreasureImgSp" (0 the summon card, 1 and 2 the rare items).
struct TreasurePicture {
    std::string table;
    int32_t index = -1;
    bool operator==(const TreasurePicture&) const = default;
    template <class V>
    void VisitFields(V&& v) const {
        v("table", table); v("index", index);
    }
};

// One prize slot of the box screen: its picture, frame and caption (TreasureGridImg,
// TreasureGridFrame, TreasureGridTxt). Slots 0..2 hold the offered treasures, 3 the summon
// card, 4 the rare item.
struct TreasureSlot {
    bool visible = false;
    int32_t treasureId = -1;  // the treasure a tap on the picture explains; -1 for slots 3 and 4
    TreasurePicture picture;
    int32_t frame = -1;       // frame picture by rarity 0..3
    std::string caption;
    template <class V>
    void VisitFields(V&& v) const {
        v("visible", visible); v("treasureId", treasureId); v("picture", picture); v("frame", frame); v("caption", caption);
    }
};

struct TreasureBoxScreen {
    bool visible = false;
    int32_t boxType = 0;
    std::string countText;  // "x" + boxes of this type held, shown beside the title
    std::string gainedText; // what the box before this one of an open-next chain gave
    std::array<TreasureSlot, 5> slots{};
    bool openNextVisible = false;  // the OpenNext toggle: more than one box of the type held
    bool openNextOn = false;
    bool autoOpenVisible = false;  // the open-all button
    template <class V>
    void VisitFields(V&& v) const {
        v("visible", visible); v("boxType", boxType); v("countText", countText); v("gainedText", gainedText); v("slots", slots); v("openNextVisible", openNextVisible); v("openNextOn", openNextOn); v("autoOpenVisible", autoOpenVisible);
    }
};

// One entry of the summary: a treasure id, or 9000 + n for a special prize (0 the summon
// card, 1 and 2 the rare items), with how many were gained ("数量").
struct AutoOpenEntry {
    int32_t key = 0;
    TreasurePicture picture;
    int32_t frame = -1;
    std::string 数量;
    template <class V>
    void VisitFields(V&& v) const {
        v("key", key); v("picture", picture); v("frame", frame); v("数量", 数量);
    }
};

struct AutoOpenSummary {
    bool visible = false;
    std::vector<AutoOpenEntry> entries;  // ascending by key
    template <class V>
    void VisitFields(V&& v) const {
        v("visible", visible); v("entries", entries);
    }
};

// One entry of the owned-treasure list, built once per catalogue id; shown while owned.
struct TreasureListEntry {
    int32_t ID = 0;
    std::string 名字;
    TreasurePicture picture;
    int32_t frame = -1;  // rarity 1..3; -1 keeps the template's frame
    bool visible = false;
    std::string Lv;      // "Lv" + count for ids below 1000, empty above
    template <class V>
    void VisitFields(V&& v) const {
        v("ID", ID); v("名字", 名字); v("picture", picture); v("frame", frame); v("visible", visible); v("Lv", Lv);
    }
};

// The treasure page of the tactics screen: the entries of ids 0..33, then those of
// 1001..1057, in id order.
struct TreasureListScreen {
    bool visible = false;
    std::vector<TreasureListEntry> entries;
    template <class V>
    void VisitFields(V&& v) const {
        v("visible", visible); v("entries", entries);
    }
};

}  // namespace tq
