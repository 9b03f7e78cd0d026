// Trailing-window medians with two heaps.
//
// The window's values are split into a lower half (a max-heap) and an upper
// half (a min-heap), so the median is at one or both roots.  Each step the
// value leaving the window is overwritten in place by the one entering (every
// ring-buffer slot knows its heap position), sifted within its heap, and the
// roots are exchanged if the halves have crossed: O(log w) per step instead of
// a selection over the whole window.
//
// Values are ranked by integer keys whose order is the IEEE total order, so
// -0.0 ranks below +0.0 exactly as in the sorted window, and NaN has a place
// too: a window holding a NaN is reported as NaN from a running count.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "core/ieee.hpp"
#include "core/sort.hpp"
#include "kernels/robust/policies.hpp"

namespace tarnel::robust {

namespace {

using core::from_total_order_key;
using core::total_order_key;

struct Node {
    std::uint64_t key;
    std::size_t slot;  // ring-buffer slot of the value
};

class TwoHeaps {
public:
    // `first` holds the first window's values.
    explicit TwoHeaps(std::span<const double> first) : w_(first.size()), lower_size_(w_ - w_ / 2), position_(w_) {
        // Equal keys are equal values, their slots in ascending order.
        std::vector<core::KeyedPayload> sorted(w_);
        for (std::size_t i = 0; i < w_; ++i) sorted[i] = {i, total_order_key(first[i])};
        core::sort_by_key(sorted);
        std::vector<Node> nodes(w_);
        for (std::size_t i = 0; i < w_; ++i) nodes[i] = {sorted[i].key, static_cast<std::size_t>(sorted[i].payload)};
        // A descending run is a max-heap and an ascending run a min-heap.
        lower_.assign(nodes.rbegin() + static_cast<std::ptrdiff_t>(w_ - lower_size_), nodes.rend());
        upper_.assign(nodes.begin() + static_cast<std::ptrdiff_t>(lower_size_), nodes.end());
        for (std::size_t i = 0; i < lower_.size(); ++i) position_[lower_[i].slot] = i;
        for (std::size_t i = 0; i < upper_.size(); ++i) position_[upper_[i].slot] = lower_size_ + i;
    }

    double median() const noexcept {
        const double low = from_total_order_key(lower_[0].key);
        if (w_ % 2 == 1) return low;
        return (low + from_total_order_key(upper_[0].key)) * 0.5;
    }

    // The value in `slot` leaves the window and `value` takes its place.
    void replace(std::size_t slot, double value) noexcept {
        const std::uint64_t key = total_order_key(value);
        const std::size_t at = position_[slot];
        if (at < lower_size_) {
            const std::uint64_t old = lower_[at].key;
            lower_[at].key = key;
            if (key > old) sift_up_lower(at);
            else sift_down_lower(at);
        } else {
            const std::size_t i = at - lower_size_;
            const std::uint64_t old = upper_[i].key;
            upper_[i].key = key;
            if (key < old) sift_up_upper(i);
            else sift_down_upper(i);
        }
        if (!upper_.empty() && lower_[0].key > upper_[0].key) {
            std::swap(lower_[0], upper_[0]);
            position_[lower_[0].slot] = 0;
            position_[upper_[0].slot] = lower_size_;
            sift_down_lower(0);
            sift_down_upper(0);
        }
    }

private:
    void place_lower(std::size_t i, const Node& n) noexcept {
        lower_[i] = n;
        position_[n.slot] = i;
    }
    void place_upper(std::size_t i, const Node& n) noexcept {
        upper_[i] = n;
        position_[n.slot] = lower_size_ + i;
    }
    void sift_up_lower(std::size_t i) noexcept {
        const Node n = lower_[i];
        while (i > 0) {
            const std::size_t parent = (i - 1) / 2;
            if (lower_[parent].key >= n.key) break;
            place_lower(i, lower_[parent]);
            i = parent;
        }
        place_lower(i, n);
    }
    void sift_down_lower(std::size_t i) noexcept {
        const Node n = lower_[i];
        const std::size_t size = lower_.size();
        for (;;) {
            std::size_t child = 2 * i + 1;
            if (child >= size) break;
            if (child + 1 < size && lower_[child + 1].key > lower_[child].key) ++child;
            if (lower_[child].key <= n.key) break;
            place_lower(i, lower_[child]);
            i = child;
        }
        place_lower(i, n);
    }
    void sift_up_upper(std::size_t i) noexcept {
        const Node n = upper_[i];
        while (i > 0) {
            const std::size_t parent = (i - 1) / 2;
            if (upper_[parent].key <= n.key) break;
            place_upper(i, upper_[parent]);
            i = parent;
        }
        place_upper(i, n);
    }
    void sift_down_upper(std::size_t i) noexcept {
        const Node n = upper_[i];
        const std::size_t size = upper_.size();
        for (;;) {
            std::size_t child = 2 * i + 1;
            if (child >= size) break;
            if (child + 1 < size && upper_[child + 1].key < upper_[child].key) ++child;
            if (upper_[child].key >= n.key) break;
            place_upper(i, upper_[child]);
            i = child;
        }
        place_upper(i, n);
    }

    std::size_t w_;
    std::size_t lower_size_;
    std::vector<Node> lower_;  // max-heap of the lower w - w/2 values
    std::vector<Node> upper_;  // min-heap of the upper w/2 values
    std::vector<std::size_t> position_;  // per slot: index in lower_, or lower_size_ + index in upper_
};

}  // namespace

std::vector<double> rolling_median(std::span<const double> x, std::uint64_t window) {
    const std::size_t n = x.size();
    std::vector<double> out(n, nan);
    if (window == 0 || window > n) return out;
    const auto w = static_cast<std::size_t>(window);
    std::size_t nans = 0;
    for (std::size_t i = 0; i < w; ++i) nans += static_cast<std::size_t>(x[i] != x[i]);
    if (w == 1) {
        std::copy(x.begin(), x.end(), out.begin());
        return out;
    }
    TwoHeaps heaps(x.first(w));
    out[w - 1] = nans != 0 ? nan : heaps.median();
    std::size_t slot = 0;  // slot of the oldest value, x[i - w]
    for (std::size_t i = w; i < n; ++i) {
        const double leaving = x[i - w];
        const double entering = x[i];
        nans += static_cast<std::size_t>(entering != entering);
        nans -= static_cast<std::size_t>(leaving != leaving);
        heaps.replace(slot, entering);
        slot = slot + 1 == w ? 0 : slot + 1;
        out[i] = nans != 0 ? nan : heaps.median();
    }
    return out;
}

}  // namespace tarnel::robust
