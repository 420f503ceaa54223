#pragma once
// Where each picture of the packed atlases lies: the index the asset step writes beside them
// (tools/art/pack_atlases.py), one line per picture and size:
//   key <tab> atlas file <tab> x <tab> y <tab> w <tab> h <tab> tint (rrggbb or -) <tab> scale
// A key ("hero/12", "boss/37", "skill/105", "currency/Yabou") may have several sizes.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tq::app {

struct AtlasPlace {
    int atlas = 0;  // into AtlasIndex::Atlases()
    int x = 0, y = 0, w = 0, h = 0;
    uint32_t tint = 0xFFFFFF;  // the icon plate's colour, 0xRRGGBB
    bool tinted = false;
    float scale = 1;  // the share of its square the picture fills (bosses)
};

class AtlasIndex {
public:
    // Lines that are not a place (comments, a damaged line) are skipped.
    static AtlasIndex Parse(std::string_view text);

    bool Empty() const { return places_.empty(); }
    bool Has(std::string_view key) const { return places_.find(key) != places_.end(); }
    // The size of `key` for a square of `pixels`: the smallest at least that large, else the
    // largest; nullptr when the index has no such key.
    const AtlasPlace* Find(std::string_view key, float pixels) const;
    const std::vector<std::string>& Atlases() const { return atlases_; }
    size_t Size() const { return places_.size(); }

private:
    std::map<std::string, std::vector<AtlasPlace>, std::less<>> places_;  // each by ascending size
    std::vector<std::string> atlases_;
};

}  // namespace tq::app
