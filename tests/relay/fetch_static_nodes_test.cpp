// The node list fetch against the loopback web service, with real cache files.

#include "relay/fetch_static_nodes.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <asio/io_context.hpp>

#include "native/run_coroutine.hpp"
#include "relay_fixture.hpp"
#include "support/console_lines.hpp"

namespace tarnwell {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::run_coroutine;

// Each test gets a fresh fake service, a temporary directory for the tag and node list files, and
// diagnostics with a cycle already started, so fetch_record has a cycle to read.
class FetchStaticNodes : public ::testing::Test {
  protected:
    FetchStaticNodes() { record_cycle_started(diagnostics, 5); }

    // Runs fetch_static_nodes to completion with a 10 second time-out; the files persist between
    // calls, so a second call sees what the first stored.
    NodesFetch fetch(const std::string& origin) {
        return run_coroutine(fetch_static_nodes(client, etag_path, nodes_path, diagnostics,
                                                ServiceEndpoint(origin, std::chrono::seconds(10))));
    }
    NodesFetch fetch() { return fetch(fake.origin()); }

    // Only the current cycle's fetch record; a later fetch in the same cycle replaces it.
    RequestDiagnostics fetch_record() const { return current_cycle(diagnostics).fetch; }

    testing::FakeService fake;
    testing::TempDir dir;
    std::filesystem::path etag_path = dir.path() / "staticnodes.etag";
    std::filesystem::path nodes_path = dir.path() / "staticnodes.json";
    DiagnosticsState diagnostics = new_diagnostics_state();
    // Owns the HTTP engine the client sends through; it need not run.
    asio::io_context run_time;
    // Declared after run_time, so it is built after it and destroyed before it.
    http::Client client{run_time};
};

TEST_F(FetchStaticNodes, FirstRunStoresBothFilesThenRevalidatesWithTheTag) {
    fake.set_file("staticnodes.json", node_list_text(), "\"v1\"");

    auto first = fetch();
    ASSERT_TRUE(first) << first.error();
    ASSERT_EQ(first->staticnodes.size(), 1U);
    EXPECT_EQ(first->staticnodes[0].sid, 7U);
    EXPECT_EQ(first->staticnodes[0].location, "Z\u00fcrich");
    EXPECT_EQ(testing::read_bytes(nodes_path), node_list_text());
    EXPECT_EQ(testing::read_bytes(etag_path), "\"v1\"");
    // A fresh fetch ends at cache_write, after both files are stored.
    EXPECT_EQ(fetch_record().stage, RequestStage::cache_write);
    EXPECT_EQ(current_cycle(diagnostics).nodes_source, NodesSource::network);

    // The same cycle's record is reused here only to look at what the second fetch records.
    const ConsoleCapture console;
    auto second = fetch();
    ASSERT_TRUE(second) << second.error();
    EXPECT_EQ(*second, *first);
    EXPECT_THAT(console.lines(ConsoleStream::output),
                ElementsAre("Nodes not modified. Using cache."));
    EXPECT_THAT(console.lines(ConsoleStream::error), IsEmpty());
    // The first request carried no tag, the second the stored "v1"; the 304 answer leaves both
    // files as they were.
    EXPECT_THAT(sent_tags(fake), ElementsAre("", "\"v1\""));
    EXPECT_EQ(testing::read_bytes(nodes_path), node_list_text());
    EXPECT_EQ(testing::read_bytes(etag_path), "\"v1\"");
    const auto record = fetch_record();
    // On 304 the record ends at cache_parse, with the API status 200 read from the cached list.
    EXPECT_EQ(record.stage, RequestStage::cache_parse);
    EXPECT_EQ(record.http_status, 304);
    EXPECT_EQ(record.api_status, 200U);
}

// A matching tag with no list file: the 304 leads to a cache read that fails with the system's
// text, and the tag file is kept.
TEST_F(FetchStaticNodes, NotModifiedWithoutTheNodeListFileFailsAndChangesNothing) {
    testing::write_bytes(etag_path, "\"v1\"");
    fake.set_file("staticnodes.json", node_list_text(), "\"v1\"");

    const ConsoleCapture console;
    auto outcome = fetch();
    ASSERT_FALSE(outcome);
    EXPECT_EQ(outcome.error(), "No such file or directory");
    EXPECT_FALSE(std::filesystem::exists(nodes_path));
    EXPECT_EQ(testing::read_bytes(etag_path), "\"v1\"");
    const auto cycle = current_cycle(diagnostics);
    EXPECT_EQ(cycle.nodes_source, NodesSource::cache);
    EXPECT_EQ(cycle.fetch.stage, RequestStage::cache_read);
    EXPECT_EQ(cycle.fetch.http_status, 304);
}

TEST_F(FetchStaticNodes, NotModifiedWithAnUnusableNodeListFailsOnceThenAsksAfresh) {
    struct Case {
        const char* name;
        std::string stored;  // what "staticnodes.json" holds while its tag still matches
        std::string error;
    };
    // The "no JSON" text is taken from read_static_nodes_response itself, so the test follows the
    // reader's wording.
    const std::vector<Case> cases{
        {"no JSON", "{\"staticnodes\": [",
         read_static_nodes_response("{\"staticnodes\": [").error().message},
        {"a status other than 200", node_list_text("", 500), "Node list API status: 500"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fake.reset();
        fake.set_file("staticnodes.json", node_list_text(), "\"v1\"");
        // The stored list is unusable while its tag still matches, so the service answers 304.
        testing::write_bytes(nodes_path, c.stored);
        testing::write_bytes(etag_path, "\"v1\"");

        auto failed = fetch();
        ASSERT_FALSE(failed);
        EXPECT_EQ(failed.error(), c.error);
        EXPECT_EQ(fetch_record().stage, RequestStage::cache_parse);
        EXPECT_EQ(fetch_record().http_status, 304);
        EXPECT_EQ(testing::read_bytes(nodes_path), c.stored);
        // The failure removes the tag but keeps the list, so the next fetch asks with no tag and
        // rewrites both files.
        EXPECT_FALSE(std::filesystem::exists(etag_path));

        auto healed = fetch();
        ASSERT_TRUE(healed) << healed.error();
        EXPECT_THAT(sent_tags(fake), ElementsAre("\"v1\"", ""));
        EXPECT_EQ(testing::read_bytes(nodes_path), node_list_text());
        EXPECT_EQ(testing::read_bytes(etag_path), "\"v1\"");
    }
}

TEST_F(FetchStaticNodes, AnswerWithoutATagRemovesTheStoredOne) {
    testing::write_bytes(etag_path, "\"old\"");
    // nullptr serves the list without a tag; the stored "old" must then go, so the next request
    // sends none.
    fake.set_file("staticnodes.json", node_list_text(), nullptr);

    ASSERT_TRUE(fetch());
    EXPECT_FALSE(std::filesystem::exists(etag_path));
    ASSERT_TRUE(fetch());
    EXPECT_THAT(sent_tags(fake), ElementsAre("\"old\"", ""));
}

TEST_F(FetchStaticNodes, StoredTagIsReadAnewAndCheckedBeforeSending) {
    fake.set_file("staticnodes.json", node_list_text(), "\"v2\"");
    struct Case {
        std::string stored;
        std::optional<std::string> error;  // none: the fetch is sent
    };
    // LF, CR and DEL fail before sending; empty or non-UTF-8 text is sent as no tag; TAB is kept
    // and sent as stored.
    const std::vector<Case> cases{
        {"\"v1\"\n", invalid_stored_tag_text},  // a line end makes every fetch fail
        {"\"v1\"\r", invalid_stored_tag_text},
        {"a\x7F", invalid_stored_tag_text},
        {"", std::nullopt},                // empty: no tag
        {"\xFF\xFE\"v1\"", std::nullopt},  // not UTF-8: no tag
        {"W/\"v1\"\t", std::nullopt},      // TAB is allowed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.stored));
        fake.reset();
        fake.set_file("staticnodes.json", node_list_text(), "\"v2\"");
        testing::write_bytes(etag_path, c.stored);
        // A new cycle per case, so fetch_record shows this case's fetch alone.
        record_cycle_started(diagnostics, 5);
        auto outcome = fetch();
        if (c.error) {
            ASSERT_FALSE(outcome);
            EXPECT_EQ(outcome.error(), *c.error);
            // Stage request with no request received: the stored tag is checked before anything is
            // sent.
            EXPECT_EQ(fetch_record().stage, RequestStage::request);
            EXPECT_TRUE(fake.requests().empty());
            // The tag is gone, so the next cycle asks without one instead of failing for ever.
            EXPECT_FALSE(std::filesystem::exists(etag_path));
            auto next = fetch();
            ASSERT_TRUE(next) << next.error();
            EXPECT_THAT(sent_tags(fake), ElementsAre(""));
            EXPECT_EQ(testing::read_bytes(etag_path), "\"v2\"");
        } else {
            ASSERT_TRUE(outcome) << outcome.error();
            // Sent exactly as stored, or not at all.
            const bool sent_as_tag = c.stored == "W/\"v1\"\t";
            EXPECT_THAT(sent_tags(fake), ElementsAre(sent_as_tag ? c.stored : ""));
            EXPECT_EQ(testing::read_bytes(etag_path), "\"v2\"");
        }
    }
}

TEST_F(FetchStaticNodes, RejectedAnswersLeaveBothFilesAlone) {
    const std::string old_node_list =
        node_list_text(R"({"hostname":"old","ip":"127.0.0.2","location":"",)"
                       R"("orvmeshd_pktloss_hiccup":1,"orvmeshd_pktloss_rate":0,)"
                       R"("orvrttd_pktloss_rate":0,"sid":1})");
    struct Case {
        nlohmann::json fault;
        std::string error;
        RequestStage stage;
    };
    // Faults in the body fail at response_parse, error statuses at http_status; 599 has no reason
    // phrase, giving "<unknown status code>".
    const std::vector<Case> cases{
        {{{"body", node_list_text("", 404)}},
         "Node list API status: 404",
         RequestStage::response_parse},
        {{{"body", "{\"status\":200}"}},  // the reader's own text
         read_static_nodes_response("{\"status\":200}").error().message,
         RequestStage::response_parse},
        {{{"status", 500}},
         "Failed to fetch nodes: HTTP 500 Internal Server Error",
         RequestStage::http_status},
        {{{"status", 503}},
         "Failed to fetch nodes: HTTP 503 Service Unavailable",
         RequestStage::http_status},
        {{{"status", 599}},
         "Failed to fetch nodes: HTTP 599 <unknown status code>",
         RequestStage::http_status},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        fake.reset();
        fake.set_file("staticnodes.json", node_list_text(), "\"new\"");
        fake.add_fault("/static/staticnodes.json", c.fault);
        testing::write_bytes(nodes_path, old_node_list);
        testing::write_bytes(etag_path, "\"old\"");
        auto outcome = fetch();
        ASSERT_FALSE(outcome);
        // No rejected answer touches either file: both still hold the old list and tag.
        EXPECT_EQ(outcome.error(), c.error);
        EXPECT_EQ(fetch_record().stage, c.stage);
        EXPECT_EQ(testing::read_bytes(nodes_path), old_node_list);
        EXPECT_EQ(testing::read_bytes(etag_path), "\"old\"");
    }
}

TEST_F(FetchStaticNodes, TagOutsideVisibleAsciiFailsAfterTheNodeListIsStored) {
    testing::write_bytes(etag_path, "\"old\"");
    fake.set_file("staticnodes.json", node_list_text(), "\"caf\u00e9\"");  // sent as the byte E9

    // The received tag is checked after the list is written, so the list is replaced, the old tag
    // kept, and the stage is cache_write.
    auto outcome = fetch();
    ASSERT_FALSE(outcome);
    EXPECT_EQ(outcome.error(), invalid_received_tag_text);
    EXPECT_EQ(testing::read_bytes(nodes_path), node_list_text());
    EXPECT_EQ(testing::read_bytes(etag_path), "\"old\"");
    EXPECT_EQ(fetch_record().stage, RequestStage::cache_write);
}

TEST_F(FetchStaticNodes, BodyIsDecodedByItsMarkOrCharsetAndStoredAsUtf8) {
    struct Case {
        const char* name;
        nlohmann::json fault;  // the fake re-encodes the node list it serves
    };
    // The same list re-encoded five ways must read "Zürich" each time, be stored as UTF-8 and
    // parse back to the same result.
    const std::vector<Case> cases{
        {"UTF-16LE with its mark", {{"encoding", "utf-16-le"}, {"bom", true}}},
        {"UTF-16BE with its mark, whatever the charset says",
         {{"encoding", "utf-16-be"},
          {"bom", true},
          {"content_type", "application/json; charset=iso-8859-1"}}},
        {"UTF-8 with its mark", {{"bom", true}}},
        {"ISO-8859-1 named by the charset",
         {{"encoding", "iso-8859-1"},
          {"content_type", "application/json; Charset=\"ISO-8859-1\""}}},
        {"an unknown charset reads as UTF-8",
         {{"content_type", "application/json; charset=no-such-thing"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fake.reset();
        fake.set_file("staticnodes.json", node_list_text(), nullptr);
        fake.add_fault("/static/staticnodes.json", c.fault);
        auto outcome = fetch();
        ASSERT_TRUE(outcome) << outcome.error();
        EXPECT_EQ(outcome->staticnodes.at(0).location, "Z\u00fcrich");
        const auto stored = testing::read_bytes(nodes_path);
        // Stored without the UTF-8 byte order mark, even when the body had one.
        EXPECT_FALSE(stored.starts_with("\xEF\xBB\xBF"));
        EXPECT_EQ(read_static_nodes_response(stored), *outcome);
    }
}

TEST_F(FetchStaticNodes, UnreachableServiceFailsEvenWithAValidCache) {
    testing::write_bytes(nodes_path, node_list_text());
    testing::write_bytes(etag_path, "\"v1\"");

    // A closed origin makes the connect fail; a valid cache does not stand in for the answer.
    auto outcome = fetch(closed_origin());
    ASSERT_FALSE(outcome);
    EXPECT_EQ(outcome.error(), "Couldn't connect to server");
    const auto record = fetch_record();
    // The failure happens before any HTTP status exists, so the status stays empty.
    EXPECT_EQ(record.stage, RequestStage::request);
    EXPECT_EQ(record.http_status, std::nullopt);
    EXPECT_EQ(testing::read_bytes(nodes_path), node_list_text());
}

TEST_F(FetchStaticNodes, SilentServiceRunsOutTheTimeOut) {
    fake.add_fault("/static/staticnodes.json", {{"silent", true}});
    // Calls fetch_static_nodes directly to give a 300 ms time-out, so the silent service ends the
    // test quickly.
    auto outcome = run_coroutine(
        fetch_static_nodes(client, etag_path, nodes_path, diagnostics,
                           ServiceEndpoint(fake.origin(), std::chrono::milliseconds(300))));
    ASSERT_FALSE(outcome);
    EXPECT_EQ(outcome.error(), "Timeout was reached");
}

}  // namespace
}  // namespace tarnwell
