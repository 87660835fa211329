/*
 * Checks which addresses may be opened, that an opener program receives the address unchanged, and
 * how text is escaped for a mail link. A small shell script stands in for the system's opener and
 * records its arguments in a file, which the test waits for and compares.
 */
#include "platform/Links.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "TempFolder.h"
#include "platform/Files.h"

namespace ember::platform {
namespace {

TEST(Links, OpensOnlyWebAndMailAddresses) {
  for (const char* url : {"https://example.org/page?a=1#top", "http://127.0.0.1:8401/", "HTTPS://EXAMPLE.ORG",
                          "mailto:help@example.org?subject=Hi%20there"}) {
    EXPECT_TRUE(Links::IsAllowed(url)) << url;
  }
  // An address that starts with a dash could be read as an option by the opener, so a known scheme
  // has to come first and something has to follow it.
  for (const char* url :
       {"", "file:///etc/passwd", "javascript:alert(1)", "-h", "--help https://example.org", "https://", "https:///etc",
        "mailto:", "https://example.org/a b", "https://example.org/\n--flag", "ftp://example.org", "example.org"}) {
    EXPECT_FALSE(Links::IsAllowed(url)) << url;
  }
}

TEST(Links, HandsTheAddressOverAsItStandsWithoutAShell) {
  TempFolder folder;
  std::filesystem::path opener = folder / "opener";
  // The script prints a bar after each argument into its own path plus ".out". One intact argument
  // gives the address and a single bar; a split one would show more bars.
  std::ofstream(opener) << "#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.out\"\n";
  chmod(opener.c_str(), 0700);
  Links links(opener.string());

  EXPECT_FALSE(links.Open("file:///etc/passwd"));
  const std::string url = "https://example.org/?q=$(touch%20pwned);echo'\"&x=`id`";
  ASSERT_TRUE(links.Open(url));
  std::filesystem::path out = opener;
  out += ".out";
  for (int i = 0; i < 200 && !std::filesystem::exists(out); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // The shell creates the output file before printf fills it, so its existence alone doesn't mean
  // the text is there.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(Files::Read(out), url + "|");
  EXPECT_FALSE(std::filesystem::exists(folder / "pwned"));
}

// Escaping works on UTF-8 bytes, so the one Korean letter becomes three escapes. A bare & or =
// would be taken as part of the link's query.
TEST(Links, EscapesTextForAMailBody) { EXPECT_EQ(Links::Escape("닉 a&b=c\n1.0"), "%EB%8B%89%20a%26b%3Dc%0A1.0"); }

}  // namespace
}  // namespace ember::platform
