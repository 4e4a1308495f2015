// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the quoted #include lines of the sources under the folders it is given and fails,
// naming the files of the loop, when files use each other in a circle. A header and its
// source are one unit ("vcl/Form" for vcl/Form.h and vcl/Form.cpp, "vcl/Surface" for
// vcl/internal/Surface.h and vcl/Surface.cpp): a source that includes a
// header whose unit includes the source's own header closes a loop too. When no unit reaches
// itself, every include runs from a unit to one below it.
//
//   include_loops TOP FOLDER...   folders relative to TOP, which the include paths start from
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Graph = std::map<std::string, std::set<std::string>>;

// A file's unit: its path from the top without the extension, and without internal/, where a
// library keeps the headers of sources that lie beside the public ones.
std::string UnitOf(const fs::path& file) {
    fs::path unit;
    const fs::path stem = fs::path(file).replace_extension();
    for (const fs::path& part : stem)
        if (part != "internal") unit /= part;
    return unit.generic_string();
}

bool IsSource(const fs::path& file) {
    return file.extension() == ".h" || file.extension() == ".cpp";
}

// The path of a line's quoted #include; empty for any other line.
std::string QuotedInclude(const std::string& line) {
    std::size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line[at] != '#') return {};
    at = line.find_first_not_of(" \t", at + 1);
    if (at == std::string::npos || line.compare(at, 7, "include") != 0) return {};
    at = line.find_first_not_of(" \t", at + 7);
    if (at == std::string::npos || line[at] != '"') return {};
    const std::size_t end = line.find('"', at + 1);
    return end == std::string::npos ? std::string() : line.substr(at + 1, end - at - 1);
}

// The units the file includes: a quoted path is looked for beside the file, then from the top.
void AddIncludes(const fs::path& top, const fs::path& file, Graph& graph) {
    const std::string unit = UnitOf(fs::relative(file, top));
    graph[unit];
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        const std::string included = QuotedInclude(line);
        if (included.empty()) continue;
        const fs::path beside = file.parent_path() / included;
        const fs::path found = fs::exists(beside) ? beside : top / included;
        if (!fs::exists(found)) continue;
        const std::string used = UnitOf(fs::relative(fs::canonical(found), top));
        if (used != unit) graph[unit].insert(used);
    }
}

// Depth-first search for a unit that reaches back to one on the path to it; the loop found,
// from that unit round to itself, in `loop`.
bool FindLoop(const Graph& graph, const std::string& unit, std::map<std::string, int>& state,
              std::vector<std::string>& path, std::vector<std::string>& loop) {
    enum { Unseen, OnPath, Done };
    state[unit] = OnPath;
    path.push_back(unit);
    for (const std::string& next : graph.at(unit)) {
        if (!graph.contains(next)) continue;
        if (state[next] == OnPath) {
            auto from = std::find(path.begin(), path.end(), next);
            loop.assign(from, path.end());
            loop.push_back(next);
            return true;
        }
        if (state[next] == Unseen && FindLoop(graph, next, state, path, loop)) return true;
    }
    path.pop_back();
    state[unit] = Done;
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: include_loops TOP FOLDER...\n";
        return 2;
    }
    const fs::path top = fs::canonical(argv[1]);
    Graph graph;
    for (int i = 2; i < argc; ++i) {
        const fs::path folder = top / argv[i];
        if (!fs::is_directory(folder)) {
            std::cerr << "no folder " << argv[i] << "\n";
            return 2;
        }
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file() && IsSource(entry.path()))
                AddIncludes(top, fs::canonical(entry.path()), graph);
    }
    std::map<std::string, int> state;
    for (const auto& [unit, uses] : graph) {
        std::vector<std::string> path, loop;
        if (state[unit] == 0 && FindLoop(graph, unit, state, path, loop)) {
            std::cout << "files that use each other in a loop:";
            for (std::size_t j = 0; j < loop.size(); ++j)
                std::cout << (j ? " -> " : " ") << loop[j];
            std::cout << "\n";
            return 1;
        }
    }
    std::cout << graph.size() << " units, no loop\n";
    return 0;
}
