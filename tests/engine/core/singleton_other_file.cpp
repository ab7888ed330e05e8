#include "engine/core/singleton.h"

namespace test {
namespace {

// The same name as a type in singleton_test.cpp, but another type.
struct Shared {
  std::string text = "other";
};

}  // namespace

std::string& OtherFilesShared() { return engine::Singleton<Shared>().text; }

}  // namespace test
