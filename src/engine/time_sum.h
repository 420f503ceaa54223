#pragma once
#include <cmath>
#include <limits>

namespace tq::engine::detail {

// A running sum of frame times held as an unevaluated pair hi + lo (hi the sum rounded to a
// double, lo what that rounding left out), good to about 32 significant digits. A plain double
// running sum of 1/60 s frames drifts: once it reaches hours its rounding error per frame is a
// few 1e-12 s, always in the same direction, so the sum over a wait of a few hundred frames would
// miss the wait's length by more than the scheduler's epsilon. With the pair, the difference of two
// sums is the sum of the frame times between them to within ~1e-27 s at any game time, which is
// what a wait compares with its length.
struct TimeSum {
    double hi = 0;
    double lo = 0;

    void Add(double x) {
        if (!std::isfinite(x) || !std::isfinite(hi)) {
            hi += x;  // an infinite or undefined time stays so; never mix it into lo
            lo = 0;
            return;
        }
        // hi + x exactly as s + e (two-sum), then lo folded in and renormalised (fast two-sum).
        const double s = hi + x;
        const double bp = s - hi;
        double e = (hi - (s - bp)) + (x - bp);
        e += lo;
        hi = s + e;
        lo = e - (hi - s);
    }

    // A sum and an offset from it, as a new sum.
    TimeSum Plus(double x) const {
        TimeSum t = *this;
        t.Add(x);
        return t;
    }

    // hi is the sum rounded to nearest, so comparing (hi, lo) in order compares the sums.
    friend bool operator<(const TimeSum& a, const TimeSum& b) {
        return a.hi < b.hi || (a.hi == b.hi && a.lo < b.lo);
    }
    friend bool operator<=(const TimeSum& a, const TimeSum& b) { return !(b < a); }
};

}  // namespace tq::engine::detail
