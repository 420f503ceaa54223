/*
 * Adds up content rows into party sums. The constructor totals the exact sums once; an in-order
 * sum is walked again per call.
 */
#include "stats/party_sums.h"

namespace tq::stats {

PartySums::PartySums(EffectTables tables, const StatLevels& lv) : tables_(tables), lv_(lv) {
    for (std::span<const SumRow> table : tables_)
        for (const SumRow& r : table)
            if (!stats::InOrder(r.to) && Applies(r))
                whole_[static_cast<size_t>(r.to)] += static_cast<int64_t>(r.per) * lv_(r.src);
}

bool PartySums::Applies(const SumRow& r) const {
    return r.gate.src == Src::None || lv_(r.gate) >= r.gateMin;
}

double PartySums::InOrder(double start, Sum s) const {
    // Float addition depends on order, so table order and the given start are part of the result.
    for (std::span<const SumRow> table : tables_)
        for (const SumRow& r : table)
            if (r.to == s && Applies(r)) start += r.per * lv_(r.src);
    return start;
}

}  // namespace tq::stats
