// Reads lines on standard input and prints the unit-root core's answers, one
// line each, with 17 significant digits, so that the Python tests can reach
// the internal operations directly:
//   pvalue <kind> <t>            df_pvalue for the normalised kind
//   normalize <text|->           the kind name, or "error: <message>" ("-" is the empty text)
//   ols <kind> <p> <x0> <x1> ... t_stat std_error coefficient nobs k sigma, then the residuals
//                                 ("none" when there is no result)
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "kernels/tsa/unit_root.hpp"

namespace tsa = tarnel::tsa;

static const char* name(tsa::RegressionKind k) {
    switch (k) {
        case tsa::RegressionKind::constant: return "c";
        case tsa::RegressionKind::constant_trend: return "ct";
        case tsa::RegressionKind::none: return "nc";
    }
    return "?";
}

int main() {
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream in(line);
        std::string op, kind_text;
        in >> op >> kind_text;
        if (kind_text == "-") kind_text.clear();
        const auto kind = tsa::normalize_regression(kind_text);
        if (op == "normalize") {
            if (kind) std::printf("%s\n", name(*kind));
            else std::printf("error: %s\n", kind.failure().message.c_str());
            continue;
        }
        if (!kind) {
            std::printf("error\n");
            continue;
        }
        if (op == "pvalue") {
            std::string t;
            in >> t;
            std::printf("%.17g\n", tsa::df_pvalue(std::strtod(t.c_str(), nullptr), *kind));
        } else if (op == "ols") {
            unsigned long long p = 0;
            in >> p;
            std::vector<double> x;
            std::string v;
            while (in >> v) x.push_back(std::strtod(v.c_str(), nullptr));
            const auto fit = tsa::unit_root_ols(x, *kind, p);
            if (!fit) {
                std::printf("none\n");
                continue;
            }
            std::printf("%.17g %.17g %.17g %zu %zu %.17g", fit->t_stat, fit->std_error, fit->coefficient, fit->nobs,
                        fit->k, fit->sigma);
            for (double e : fit->residuals) std::printf(" %.17g", e);
            std::printf("\n");
        } else {
            std::printf("unknown\n");
        }
    }
}
