#pragma once

#include <filesystem>

#include "content_builder/tables/dictionary.h"
#include "content_builder/tables/tables.h"

// One function for each subject. Each reads its files in `folder`, checks them, and adds its tables.
namespace content {

void CompileRanks(const std::filesystem::path& folder, Tables& tables);
void CompileFortuneGods(const std::filesystem::path& folder, Tables& tables);
void CompileWives(const std::filesystem::path& folder, Tables& tables);
void CompileDecorations(const std::filesystem::path& folder, Tables& tables);
void CompileShop(const std::filesystem::path& folder, Tables& tables);
void CompileChannels(const std::filesystem::path& folder, Tables& tables);
void CompileAdaptive(const std::filesystem::path& folder, Tables& tables);
void CompilePoems(const std::filesystem::path& folder, Tables& tables);
// The tutorials' step files, one JSON file each, in their own folder.
void CompileTutorials(const std::filesystem::path& folder, Tables& tables);
void CompileJudge(const std::filesystem::path& folder, const Dictionary& dictionary, Tables& tables);
void CompileStories(const std::filesystem::path& folder, const Dictionary& dictionary, Tables& tables);

}  // namespace content
