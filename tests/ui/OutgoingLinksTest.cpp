// The build's links file: usable addresses are taken, anything else stays empty with
// a line in the log (a mail address that could add headers to the mail link, a page
// that is no web page), and a missing file is a build without links.

#include "ui/OutgoingLinks.h"

#include <gtest/gtest.h>

#include <fstream>

#include "LogCapture.h"
#include "TempDir.h"

namespace tripeaks {
namespace {

// Each text goes through both checks, so a row also proves that the two kinds exclude each other:
// a mail address must fail as a web address and the other way round.
TEST(OutgoingLinks, OnlyPlainWebAndMailAddressesAreTaken) {
    struct Case {
        const char* text;
        bool web, mail;
    };
    // The refused rows differ from a good address in one point each where possible: the scheme, an
    // empty or dotless host, a space or line break, a second @, an empty part before the @ or
    // between two dots. The ? and & rows matter because those characters would start further
    // fields once the address stands in a mailto link.
    for (const Case& c : {Case{"https://store.tripeaks.test/rate?id=7", true, false},
                          Case{"http://tripeaks.test", true, false},
                          Case{"help@tripeaks.test", false, true},
                          Case{"first.last+games@mail.tripeaks.test", false, true},
                          Case{"javascript:alert(1)", false, false},
                          Case{"ftp://tripeaks.test/file", false, false},
                          Case{"https://", false, false},
                          Case{"https://tripeaks test/", false, false},
                          Case{"https://tripeaks.test/\npage", false, false},
                          Case{"https://localhost/", false, false},
                          Case{"help@tripeaks.test?bcc=all@else.test", false, false},
                          Case{"help@tripeaks.test&subject=x", false, false},
                          Case{"a@b@tripeaks.test", false, false},
                          Case{"@tripeaks.test", false, false},
                          Case{"help@tripeaks..test", false, false},
                          Case{"", false, false}}) {
        EXPECT_EQ(OutgoingLinks::IsWebAddress(c.text), c.web) << c.text;
        EXPECT_EQ(OutgoingLinks::IsMailAddress(c.text), c.mail) << c.text;
    }
}

TEST(OutgoingLinks, TheFileGivesItsUsableValuesAndLogsTheOthers) {
    testsupport::TempDir dir;
    const auto file = dir.Path() / "links.json";
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before Load reads it. Opening truncates the file, so each call replaces the earlier content.
    auto write = [&](const char* text) { std::ofstream(file, std::ios::binary) << text; };

    testsupport::LogCapture log;
    OutgoingLinks links = OutgoingLinks::Load(dir.Path() / "absent.json");
    EXPECT_TRUE(links.storePage.empty() && links.supportAddress.empty() && links.privacyPolicy.empty());
    EXPECT_TRUE(log.Errors().empty()) << "a build without links is no fault";

    write(R"({"storePage": "https://store.tripeaks.test/rate", "supportAddress": "help@tripeaks.test",
              "privacyPolicy": ""})");
    links = OutgoingLinks::Load(file);
    EXPECT_EQ(links.storePage, "https://store.tripeaks.test/rate");
    EXPECT_EQ(links.supportAddress, "help@tripeaks.test");
    EXPECT_EQ(links.privacyPolicy, "");
    EXPECT_TRUE(log.Errors().empty()) << "an empty value means none";

    // One bad value must not spoil its neighbours: the number and the address with a query stay
    // empty, while the third value is still taken. The log was empty until here, so the two errors
    // belong to these two values.
    write(R"({"storePage": 7, "supportAddress": "help@tripeaks.test?cc=x@y.test", "privacyPolicy": "https://tripeaks.test/p"})");
    links = OutgoingLinks::Load(file);
    EXPECT_EQ(links.storePage, "");
    EXPECT_EQ(links.supportAddress, "");
    EXPECT_EQ(links.privacyPolicy, "https://tripeaks.test/p");
    EXPECT_EQ(log.Errors().size(), 2u);

    log.Clear();
    // The first text is cut off in the middle, the second is valid JSON with an array where an
    // object is expected. One error each makes the two counted after the loop.
    for (const char* broken : {"{\"storePage\": ", "[\"https://tripeaks.test\"]"}) {
        write(broken);
        links = OutgoingLinks::Load(file);
        EXPECT_EQ(links.storePage, "") << broken;
    }
    EXPECT_EQ(log.Errors().size(), 2u);
}

}  // namespace
}  // namespace tripeaks
