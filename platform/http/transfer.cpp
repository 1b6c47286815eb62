/*
 * Carries one request through libcurl on the transfer thread: prepare() turns the Request into
 * options on its easy handle, and curl's header and write callbacks feed the head parser and the
 * waiting reader. The head waiter is completed once, with the final head or an error; each read()
 * installs one reader for one chunk, the end or the failure. Body data with no reader pauses the
 * transfer, and finished() or abandon() settle whatever still waits.
 */
#include "http/transfer.hpp"

#include <utility>
#include <vector>

namespace tarnwell::http {
namespace {

bool is_redirect(std::uint16_t status) {
    return status >= 300 && status < 400;
}

}  // namespace

// Only a curl time-out maps to ErrorKind::timeout; every other code, out-of-memory included, is a
// transport error with curl's message.
Error error_from_curl(CURLcode code) {
    return {.kind = code == CURLE_OPERATION_TIMEDOUT ? ErrorKind::timeout : ErrorKind::transport,
            .message = curl_easy_strerror(code)};
}

Transfer::Transfer(std::uint64_t id, Request request, CompletionPtr<StartResult> on_head)
    : id_(id),
      request_(std::move(request)),
      easy_(curl_easy_init()),
      on_head_(std::move(on_head)) {}

// The handle goes first because it may refer to header_lines_ through CURLOPT_HTTPHEADER until it
// is cleaned up.
Transfer::~Transfer() {
    curl_easy_cleanup(easy_);
    curl_slist_free_all(header_lines_);
}

bool Transfer::prepare(const ClientOptions& options) {
    if (easy_ == nullptr) {
        finished(CURLE_OUT_OF_MEMORY);
        return false;
    }
    for (const auto& line : header_lines()) {
        curl_slist* extended = curl_slist_append(header_lines_, line.c_str());
        if (extended == nullptr) {
            finished(CURLE_OUT_OF_MEMORY);
            return false;
        }
        header_lines_ = extended;
    }

    // A limit of 0 turns following off, so any 3xx is delivered as the answer; with no limit set,
    // up to 10 redirects are followed.
    const auto redirects = request_.redirect_limit.value_or(default_redirect_limit);
    follows_redirects_ = redirects > 0;

    CURLcode code = CURLE_OK;
    // After the first refused option, later calls are skipped and code keeps that first error for
    // finished() to report.
    const auto set = [&](CURLoption option, auto value) {
        if (code == CURLE_OK) {
            code = curl_easy_setopt(easy_, option, value);
        }
    };
    set(CURLOPT_PRIVATE, static_cast<void*>(this));
    set(CURLOPT_URL, request_.url.c_str());
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    set(CURLOPT_HEADERFUNCTION, &Transfer::on_header);
    set(CURLOPT_HEADERDATA, static_cast<void*>(this));
    set(CURLOPT_WRITEFUNCTION, &Transfer::on_write);
    set(CURLOPT_WRITEDATA, static_cast<void*>(this));
    set(CURLOPT_HTTPHEADER, header_lines_);
    set(CURLOPT_FOLLOWLOCATION, follows_redirects_ ? 1L : 0L);
    set(CURLOPT_MAXREDIRS, static_cast<long>(redirects));
    if (request_.timeout) {
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(request_.timeout->count()));
    }
    if (request_.connect_timeout) {
        set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request_.connect_timeout->count()));
    }
    if (options.extra_ca_file) {
        // The system's certificates stay trusted through curl's CA directory.
        set(CURLOPT_CAINFO, options.extra_ca_file->c_str());
    }
    // HEAD asks for no body, a bodiless GET is a plain GET, and anything else takes the custom
    // path: a GET with body "x" sends method GET with POSTFIELDS.
    if (request_.method == "HEAD") {
        set(CURLOPT_NOBODY, 1L);
    } else if (request_.method == "GET" && request_.body.empty()) {
        set(CURLOPT_HTTPGET, 1L);
    } else {
        if (request_.method != "POST") {
            set(CURLOPT_CUSTOMREQUEST, request_.method.c_str());
        }
        if (sends_body()) {
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
            set(CURLOPT_POSTFIELDS, request_.body.data());
        }
    }
    // finished() completes the head waiter with the error and marks the transfer settled, so
    // nothing more is owed to anyone.
    if (code != CURLE_OK) {
        finished(code);
        return false;
    }
    return true;
}

bool Transfer::sends_body() const {
    return request_.method == "POST" || !request_.body.empty();
}

std::vector<std::string> Transfer::header_lines() const {
    std::vector<std::string> lines;
    bool has_expect = false;
    bool has_content_type = false;
    for (const auto& header : request_.headers) {
        has_expect = has_expect || header_names_equal(header.name, "Expect");
        has_content_type = has_content_type || header_names_equal(header.name, "Content-Type");
        // curl drops a header whose value is empty or only blanks ("Name:" even removes one of
        // its own); "Name;" sends it with the empty value, which is what the blanks amount to.
        const bool blank = header.value.find_first_not_of(" \t") == std::string::npos;
        // E.g. {"X-A", "  "} becomes "X-A;" and {"X-A", "1"} becomes "X-A: 1".
        lines.push_back(blank ? header.name + ";" : header.name + ": " + header.value);
    }
    // Left alone, curl would add an Expect: 100-continue round trip and a form content type.
    if (!has_expect) {
        lines.emplace_back("Expect:");
    }
    if (sends_body() && !has_content_type) {
        lines.emplace_back("Content-Type:");
    }
    return lines;
}

// The reader replaces the single reader slot; if curl has already finished, it gets the end or the
// failure at once instead of waiting for data.
void Transfer::read(CompletionPtr<ChunkResult> reader) {
    reader_ = std::move(reader);
    if (done_) {
        deliver_end();
    }
}

// A pending head waiter is answered before any reader, since a reader only follows a delivered
// head.
void Transfer::finished(CURLcode code) {
    done_ = true;
    if (code != CURLE_OK) {
        failure_ = error_from_curl(code);
    }
    if (on_head_) {
        if (failure_) {
            on_head_->complete(std::unexpected(*failure_));
            on_head_.reset();
            settled_ = true;
            return;
        }
        // Reached on success when no head was judged final, e.g. a 304 carrying Location, which
        // curl does not follow; the head read last is handed over now.
        deliver_head();
    }
    if (reader_) {
        deliver_end();
    }
}

void Transfer::abandon() {
    const Error cancelled{.kind = ErrorKind::cancelled, .message = cancelled_text};
    if (on_head_) {
        on_head_->complete(std::unexpected(cancelled));
        on_head_.reset();
    }
    if (reader_) {
        reader_->complete(std::unexpected(cancelled));
        reader_.reset();
    }
    settled_ = true;
}

// Consumes the whole line every time, since returning less would make curl abort the transfer.
std::size_t Transfer::on_header(char* data, std::size_t size, std::size_t count, void* self) {
    static_cast<Transfer*>(self)->header_line(std::string_view(data, size * count));
    return size * count;
}

std::size_t Transfer::on_write(char* data, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    // Body data means the last head read is the answer, so it goes out first if still waiting.
    if (transfer.on_head_) {
        transfer.deliver_head();
    }
    if (!transfer.reader_) {
        // curl keeps this data and offers it again once the transfer is resumed.
        return CURL_WRITEFUNC_PAUSE;
    }
    transfer.reader_->complete(std::optional<std::string>(std::in_place, data, size * count));
    transfer.reader_.reset();
    return size * count;
}

void Transfer::header_line(std::string_view line) {
    if (!on_head_) {
        return;  // trailers after the body
    }
    // Interim 1xx heads and followed redirects end without delivery, and the next status line
    // restarts the reading, so only the final head reaches the waiter.
    if (add_head_line(reading_, line) == HeadLine::end && head_is_final()) {
        deliver_head();
    }
}

// A redirect that curl will follow is not the answer; when it turns out not to be followed, the
// head is handed over with the first body data or at the end of the transfer.
bool Transfer::head_is_final() const {
    const ResponseHead& head = reading_.head;
    if (head.status < 200) {
        return false;
    }
    // E.g. a 301 with Location and a limit above 0 is passed over; a 301 without Location, or any
    // 3xx when the limit is 0, is final.
    return !(follows_redirects_ && is_redirect(head.status) && head.header("Location"));
}

void Transfer::deliver_head() {
    ResponseHead& head = reading_.head;
    // A status of 0 means no status line could be read, so the status comes from curl's response
    // code.
    if (head.status == 0) {
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        head.status = static_cast<std::uint16_t>(status);
    }
    const char* url = nullptr;
    curl_easy_getinfo(easy_, CURLINFO_EFFECTIVE_URL, &url);
    head.url = url != nullptr ? url : request_.url;
    on_head_->complete(Started{.id = id_, .head = std::move(head)});
    on_head_.reset();
}

void Transfer::deliver_end() {
    if (failure_) {
        reader_->complete(std::unexpected(*failure_));
    } else {
        reader_->complete(std::optional<std::string>());
    }
    reader_.reset();
    // Settled only once the end or the error has gone out, never after a mere chunk.
    settled_ = true;
}

}  // namespace tarnwell::http
