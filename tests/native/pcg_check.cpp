// Reads command lines on standard input and prints what the resampling random
// source produces, one line per command, so that the Python tests can compare
// the raw stream with NumPy's PCG64 and check fixed index sequences.
//
//   raw STATE INC COUNT    COUNT outputs of a generator set to (STATE, INC),
//                          both 128-bit hexadecimal numbers
//   indices SEED B N       N index draws on [0, N) of resample B of base SEED
//   shuffle SEED E N       the order of 0 .. N-1 after permutation E's shuffle
#include <cstdint>
#include <iostream>
#include <numeric>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "kernels/resampling/random.hpp"

namespace r = tarnel::resampling;

static r::u128 parse_hex(const std::string& text) {
    r::u128 v = 0;
    for (char c : text) {
        const int d = (c >= '0' && c <= '9') ? c - '0' : (c | 0x20) - 'a' + 10;
        v = (v << 4) | static_cast<unsigned>(d);
    }
    return v;
}

int main() {
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream in(line);
        std::string cmd;
        in >> cmd;
        if (cmd == "raw") {
            std::string s, i;
            std::uint64_t count = 0;
            in >> s >> i >> count;
            r::Pcg64 g;
            g.state = parse_hex(s);
            g.increment = parse_hex(i);
            for (std::uint64_t k = 0; k < count; ++k) std::cout << g.next() << (k + 1 < count ? ' ' : '\n');
        } else if (cmd == "indices") {
            std::uint64_t seed = 0, b = 0, n = 0;
            in >> seed >> b >> n;
            r::Pcg64 g = r::resample_generator(seed, b);
            for (std::uint64_t k = 0; k < n; ++k) std::cout << r::uniform_index(g, n) << (k + 1 < n ? ' ' : '\n');
        } else if (cmd == "shuffle") {
            std::uint64_t seed = 0, e = 0, n = 0;
            in >> seed >> e >> n;
            std::vector<std::uint64_t> order(n);
            std::iota(order.begin(), order.end(), 0);
            r::Pcg64 g = r::resample_generator(seed, e);
            for (std::uint64_t k = n - 1; n > 0 && k >= 1; --k) std::swap(order[k], order[r::uniform_index(g, k + 1)]);
            for (std::uint64_t k = 0; k < n; ++k) std::cout << order[k] << (k + 1 < n ? ' ' : '\n');
        } else {
            std::cout << "unknown\n";
        }
    }
}
