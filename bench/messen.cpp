// Runs programs in turn, many times, and prints for each the median wall
// time, CPU time and peak memory, and the ratios to the first one.
//
//   bench_messen RUNDEN NAME PROGRAMM [NAME PROGRAMM ...]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Each run is a forked child replaced by the program under test, and its exit and resource usage
// become one Lauf. The rounds go through all programs in turn, so a slow change in the machine's
// load falls on all of them alike. Medians are taken per column, so a printed row need not match
// any single run. One failed run ends everything with status 1, before any table is printed.
struct Lauf {
    double wand_ms, cpu_ms, speicher_mib;
};

Lauf Einmal(const char* programm)
{
    const auto anfang = std::chrono::steady_clock::now();
    const pid_t kind = ::fork();
    if (kind == 0) {
        ::execl(programm, programm, static_cast<char*>(nullptr));
        // Reached only when execl fails. _Exit skips the exit handlers and stdio buffers copied
        // from the parent, and the 127 makes the parent's status check fail.
        std::_Exit(127);
    }
    int status = 0;
    rusage verbrauch{};
    if (::wait4(kind, &status, 0, &verbrauch) != kind || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s ist nicht sauber beendet\n", programm);
        std::exit(1);
    }
    const auto ende = std::chrono::steady_clock::now();
    auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    // Wall time includes the fork and the program's loading; Linux gives ru_maxrss in KiB, hence
    // the division.
    return {std::chrono::duration<double, std::milli>(ende - anfang).count(),
            ms(verbrauch.ru_utime) + ms(verbrauch.ru_stime), verbrauch.ru_maxrss / 1024.0};
}

// Sorts its own copy. An even count averages the middle two: 1, 2, 4, 9 gives 3.
double Median(std::vector<double> werte)
{
    std::sort(werte.begin(), werte.end());
    const size_t m = werte.size() / 2;
    return werte.size() % 2 ? werte[m] : (werte[m - 1] + werte[m]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    // Complete pairs make argc even: two programs give 2 + 2 * 2 = 6.
    if (argc < 4 || argc % 2 != 0) {
        std::fprintf(stderr, "bench_messen RUNDEN NAME PROGRAMM [NAME PROGRAMM ...]\n");
        return 2;
    }
    const int runden = std::atoi(argv[1]);
    const int anzahl = (argc - 2) / 2;
    std::vector<std::vector<Lauf>> laeufe(anzahl);
    for (int r = 0; r < runden; ++r)
        for (int p = 0; p < anzahl; ++p)
            laeufe[p].push_back(Einmal(argv[3 + 2 * p]));

    std::vector<Lauf> mediane;
    std::printf("%-22s %10s %10s %12s\n", "Median", "Wand ms", "CPU ms", "Speicher MiB");
    for (int p = 0; p < anzahl; ++p) {
        std::vector<double> wand, cpu, speicher;
        for (const Lauf& l : laeufe[p]) {
            wand.push_back(l.wand_ms);
            cpu.push_back(l.cpu_ms);
            speicher.push_back(l.speicher_mib);
        }
        mediane.push_back({Median(wand), Median(cpu), Median(speicher)});
        std::printf("%-22s %10.1f %10.1f %12.1f\n", argv[2 + 2 * p], mediane[p].wand_ms, mediane[p].cpu_ms,
                    mediane[p].speicher_mib);
    }
    // Above 1 means more than the first program: 150 ms against 100 ms prints 1.50x. A single
    // program gets no ratio line.
    for (int p = 1; p < anzahl; ++p)
        std::printf("%-22s %9.2fx %9.2fx %11.2fx\n", (std::string(argv[2 + 2 * p]) + " / " + argv[2]).c_str(),
                    mediane[p].wand_ms / mediane[0].wand_ms, mediane[p].cpu_ms / mediane[0].cpu_ms,
                    mediane[p].speicher_mib / mediane[0].speicher_mib);
}
