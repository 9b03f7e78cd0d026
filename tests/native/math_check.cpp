// Reads "name arg..." lines on standard input and prints each special
// function's value with 17 significant digits, one per line, so that the
// Python tests can compare the library's special functions with SciPy.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

#include "kernels/math/functions.hpp"

int main() {
    namespace s = tarnel::special;
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream in(line);
        std::string name, ta = "0", tb = "0", tc = "0";
        in >> name >> ta >> tb >> tc;
        // strtod, unlike stream extraction, reads "inf" and "nan"
        const double a = std::strtod(ta.c_str(), nullptr);
        const double b = std::strtod(tb.c_str(), nullptr);
        const double c = std::strtod(tc.c_str(), nullptr);
        double v = 0;
        if (name == "erf") v = s::erf(a);
        else if (name == "erfc") v = s::erfc(a);
        else if (name == "erfc_inv") v = s::erfc_inv(a);
        else if (name == "normal_erfc") v = s::normal_erfc(a);
        else if (name == "lgamma") v = s::lgamma(a);
        else if (name == "gamma_p") v = s::gamma_p(a, b);
        else if (name == "gamma_q") v = s::gamma_q(a, b);
        else if (name == "ibeta") v = s::ibeta(a, b, c);
        else if (name == "ibetac") v = s::ibetac(a, b, c);
        else if (name == "normal_quantile") v = s::normal_quantile(a);
        else if (name == "t_cdf") v = s::student_t_cdf(a, b);
        else if (name == "t_sf") v = s::student_t_sf(a, b);
        else if (name == "t_quantile") v = s::student_t_quantile(a, b);
        else if (name == "chi2_cdf") v = s::chi2_cdf(a, b);
        else if (name == "chi2_sf") v = s::chi2_sf(a, b);
        else if (name == "f_cdf") v = s::f_cdf(a, b, c);
        else if (name == "f_sf") v = s::f_sf(a, b, c);
        else { std::printf("unknown\n"); continue; }
        std::printf("%.17g\n", v);
    }
}
