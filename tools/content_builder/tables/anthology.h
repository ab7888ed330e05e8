#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace content {

// A poem's lines, without punctuation.
using Poem = std::vector<std::string>;

// Reads a fortune file: poems between lines of "%", each under a title and a poet in terminal colours.
std::vector<Poem> ParseAnthology(std::string_view text);
// The Tang and Song anthologies of the package fortunes-zh.
std::vector<Poem> ReadAnthologies();

}  // namespace content
