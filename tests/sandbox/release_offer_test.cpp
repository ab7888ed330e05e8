/*
 * Fills a release folder with packages and digest files, good and bad, and checks which patch is
 * offered. An empty folder gives no offer. A patch needs both its zip and a well-formed sha256
 * file, and the highest version among those wins.
 */
#include "sandbox/rules/release_offer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/temp_folder.h"

namespace sandbox {
namespace {

const std::string kDigest(64, 'c');

TEST(ReleaseOffer, AnnouncesTheNewestPatchThatHasItsDigest) {
  test::TempFolder release;
  EXPECT_FALSE(ReleaseOffer(release.path(), "http://r/"));

  struct File {
    const char* name;
    std::string bytes;
  };
  const File files[] = {
      {"VersionPatch_2.1.5.zip", "zip"},
      {"VersionPatch_2.1.5.sha256", kDigest + "\n"},
      // Dot-less, 2.1.10 is 2110 and newer than 2.2.0, which is 220.
      {"VersionPatch_2.1.10.zip", "zip"},
      {"VersionPatch_2.1.10.sha256", std::string(64, 'A')},
      {"VersionPatch_2.2.0.zip", "zip"},
      {"VersionPatch_2.2.0.sha256", kDigest},
      {"VersionPatch_9.9.9.sha256", kDigest},  // no package
      {"VersionPatch_9.9.8.zip", "zip"},
      {"VersionPatch_9.9.8.sha256", "not a digest"},
      {"VersionPatch_x.sha256", kDigest},
  };
  for (const File& file : files) release.Write(file.name, file.bytes);
  const auto offer = ReleaseOffer(release.path(), "http://r/");
  ASSERT_TRUE(offer);
  // The digest is handed back in the capitals it was written in, so either case of hex letters is
  // accepted and neither is changed.
  EXPECT_EQ(*offer,
            (nlohmann::json{{"asset", "2.1.10"}, {"root", "http://r/"}, {"sha256", std::string(64, 'A')}}));
}

}  // namespace
}  // namespace sandbox
