#pragma once
// The upgrade chains of the treasure catalogue, lowest tier first. Owning a higher tier raises
// the effect value of the chain's base treasures, and the owned list shows only the highest
// owned tier of each chain.
#include <array>
#include <cstdint>
#include <span>

namespace tq {

struct TreasureIterationConfig {
    using Chain9 = std::array<int32_t, 9>;
    static constexpr Chain9 kPointers = {1001, 1004, 1007, 1010, 1025, 1032, 1036, 1048, 1052};
    static constexpr Chain9 kGravel = {1002, 1005, 1008, 1011, 1026, 1033, 1037, 1049, 1053};
    static constexpr Chain9 kFood = {1003, 1006, 1009, 1012, 1027, 1034, 1038, 1050, 1054};
    static constexpr Chain9 kReading = {1013, 1014, 1015, 1016, 1028, 1035, 1039, 1051, 1055};
    static constexpr std::array<int32_t, 5> kPendants = {1029, 1030, 1031, 1056, 1057};
    // Belief i (1017 + i) and its will (1040 + i), for the eight base jobs in order.
    static constexpr std::array<std::array<int32_t, 2>, 8> kBeliefs = {{{1017, 1040},
                                                                       {1018, 1041},
                                                                       {1019, 1042},
                                                                       {1020, 1043},
                                                                       {1021, 1044},
                                                                       {1022, 1045},
                                                                       {1023, 1046},
                                                                       {1024, 1047}}};

    // The 13 chains in order: pointers, gravel, food, reading, pendants, then the eight
    // belief-and-will pairs.
    static constexpr std::array<std::span<const int32_t>, 13> IterationGroups = {
        kPointers,    kGravel,      kFood,        kReading,     kPendants,
        kBeliefs[0],  kBeliefs[1],  kBeliefs[2],  kBeliefs[3],  kBeliefs[4],
        kBeliefs[5],  kBeliefs[6],  kBeliefs[7],
    };
};

}  // namespace tq
