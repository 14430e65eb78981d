/*
 * Runs HTTP transfers through libcurl's multi interface on one background thread. Send wraps the
 * spec in a request object, queues it under a mutex and wakes the thread, which sets up an easy
 * handle, drives the transfer and gathers headers and body through callbacks. Finish turns
 * libcurl's result into status, error text and detail and raises the done flag last. A request
 * then leaves the running list and its libcurl objects are freed, while the caller may still hold
 * and read it.
 */
#include "platform/http/curl/curl_http_client.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <limits>
#include <mutex>
#include <thread>
#include <vector>

namespace platform::http {

namespace {

// One request as both threads see it. The I/O thread writes the result fields, then sets done (release); the
// main thread reads them only after seeing done (acquire). abandoned is set by the main thread only.
class CurlRequest final : public IHttpRequest
{
  public:
    explicit CurlRequest(HttpRequestSpec spec) : spec_(std::move(spec)) {}

    bool IsDone() const override { return done_.load(std::memory_order_acquire); }
    long StatusCode() const override { return status_; }
    const std::string& Error() const override { return error_; }
    bool IsLocalFailure() const override { return localFailure_; }
    const std::string& Detail() const override { return detail_; }
    const HeaderList& ResponseHeaders() const override { return headers_; }
    const std::string& Body() const override { return body_; }
    // Raises a flag and touches no libcurl object; the I/O thread sees the flag on its next pass
    // and frees the handle there.
    void Dispose() override { abandoned_.store(true, std::memory_order_release); }

    bool Abandoned() const { return abandoned_.load(std::memory_order_acquire); }

    // libcurl reads the upload straight from this spec's Body, so it must stay unchanged until the
    // easy handle is gone.
    HttpRequestSpec spec_;
    CURL* easy_ = nullptr;
    curl_slist* requestHeaders_ = nullptr;
    // libcurl writes its message here during the transfer. Zero-filled, so an empty first
    // character tells Finish that there is no text.
    char errorBuffer_[CURL_ERROR_SIZE] = {};
    std::size_t maxBody_ = 0;
    // Tells the size limit's own abort apart from other failures, as libcurl reports just a
    // generic write error for it.
    bool tooLarge_ = false;

    long status_ = 0;
    std::string error_;
    bool localFailure_ = false;
    std::string detail_;
    HeaderList headers_;
    std::string body_;
    std::atomic<bool> done_{false};
    std::atomic<bool> abandoned_{false};
};

// libcurl calls this for each piece of the body; a return value other than the piece's size fails
// the transfer. With a limit of 10 and 8 bytes held, a piece of 2 is taken, while a piece of 3 is
// refused before any of it is appended.
std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user)
{
    auto* request = static_cast<CurlRequest*>(user);
    const std::size_t bytes = size * count;
    if (request->body_.size() + bytes > request->maxBody_) {
        request->tooLarge_ = true;
        return 0; // aborts the transfer
    }
    request->body_.append(data, bytes);
    return bytes;
}

std::string Trim(std::string text)
{
    // The cast matters: isspace is undefined for negative char values, which bytes above 127 can
    // be.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.pop_back();
    }
    std::size_t start = 0;
    while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start]))) {
        ++start;
    }
    return text.substr(start);
}

// Gets one header line at a time, not zero-terminated. The split is at the first colon, so "Host:
// a:80" gives "Host" and "a:80"; the blank line that ends the block has no colon and is skipped.
std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user)
{
    auto* request = static_cast<CurlRequest*>(user);
    const std::size_t bytes = size * count;
    const std::string line(data, bytes);
    if (line.rfind("HTTP/", 0) == 0) {
        request->headers_.clear(); // a new status line (after 100 Continue) starts a new header block
    } else if (const auto colon = line.find(':'); colon != std::string::npos) {
        request->headers_.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    }
    return bytes;
}

// Runs on the I/O thread while the easy handle still exists, since the status is read from it. A
// request dropped in mid-transfer does not come here, so its IsDone stays false.
void Finish(CurlRequest& request, CURLcode code)
{
    if (code == CURLE_OK) {
        curl_easy_getinfo(request.easy_, CURLINFO_RESPONSE_CODE, &request.status_);
        if (request.status_ >= 400) {
            request.error_ = std::to_string(request.status_) + " " + ReasonPhrase(request.status_);
        }
    } else if (request.tooLarge_) {
        // The status stays 0 here, and the headers received so far are kept, unlike in the branch
        // below.
        request.localFailure_ = true;
        request.error_ = ErrorTexts::BodyTooLarge;
        request.body_.clear();
    } else {
        request.detail_ = request.errorBuffer_[0] != '\0' ? request.errorBuffer_ : curl_easy_strerror(code);
        switch (code) {
        case CURLE_COULDNT_RESOLVE_HOST:
            request.error_ = ErrorTexts::HostNotResolved;
            break;
        case CURLE_RECV_ERROR:
        case CURLE_GOT_NOTHING:
        case CURLE_PARTIAL_FILE:
            request.error_ = ErrorTexts::ReceiveFailed;
            break;
        default:
            // Refused connections, TLS failures and time-outs all end here; detail_ is what tells
            // them apart.
            request.error_ = ErrorTexts::CannotConnect;
            break;
        }
        // Half a reply is not shown: a failed transfer ends with no body, no headers and status 0.
        request.body_.clear();
        request.headers_.clear();
    }
    // Must stay the last write: once it is seen, the main thread reads the other fields without a
    // lock.
    request.done_.store(true, std::memory_order_release);
}

} // namespace

struct CurlHttpClient::Impl
{
    static constexpr int AbandonCheckMs = 100;
    // The longest wait a poll accepts; if it ever ran out, the loop would simply make another
    // pass.
    static constexpr int IdleWaitMs = std::numeric_limits<int>::max();

    explicit Impl(HttpClientOptions options) : options_(std::move(options))
    {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
        // Started last, because Run uses multi_ at once.
        thread_ = std::thread([this] { Run(); });
    }

    // The flag is set before the wake-up, so the woken thread sees it. After the join no other
    // thread uses running_, and its handles can be freed here. Requests still queued or running
    // get no result.
    ~Impl()
    {
        stopping_.store(true);
        curl_multi_wakeup(multi_);
        thread_.join();
        for (auto& request : running_) {
            Release(*request);
        }
        curl_multi_cleanup(multi_);
    }

    void Add(std::shared_ptr<CurlRequest> request)
    {
        {
            std::lock_guard lock(mutex_);
            incoming_.push_back(std::move(request));
        }
        // A wake-up sent while the thread is not polling makes its next poll return at once, so a
        // request queued in between is not left waiting.
        curl_multi_wakeup(multi_);
    }

    void Start(const std::shared_ptr<CurlRequest>& request)
    {
        CURL* easy = curl_easy_init();
        request->easy_ = easy;
        request->maxBody_ = request->spec_.MaxBodyBytes.value_or(options_.MaxBodyBytes);
        if (const auto& connect = request->spec_.ConnectTimeout) {
            curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(connect->count()));
        }
        if (const auto& total = request->spec_.TotalTimeout) {
            curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(total->count()));
        }
        curl_easy_setopt(easy, CURLOPT_URL, request->spec_.Url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // A redirect therefore arrives as an ordinary reply: its status is below 400 and sets no
        // error.
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        // libcurl takes proxies from environment variables by default; hosts in this list are
        // reached directly.
        curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        // Without this libcurl may use signals for time-outs, which does not suit a program with
        // several threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, request->errorBuffer_);
        if (options_.CaFile) {
            curl_easy_setopt(easy, CURLOPT_CAINFO, options_.CaFile->c_str());
        }
        // This changes just the word sent. How libcurl behaves is chosen by HTTPGET and
        // POSTFIELDS, so a body is uploaded under whatever method name the spec gives.
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request->spec_.Method.c_str());
        if (request->spec_.Method == "GET") {
            curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        }
        if (request->spec_.Body) {
            // The data is not copied. The explicit size below lets the body hold zero bytes.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request->spec_.Body->data());
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request->spec_.Body->size()));
        }
        for (const auto& [name, value] : request->spec_.Headers) {
            request->requestHeaders_ = curl_slist_append(request->requestHeaders_, (name + ": " + value).c_str());
        }
        // curl adds "Expect: 100-continue" to large uploads; the header list says exactly what is sent.
        request->requestHeaders_ = curl_slist_append(request->requestHeaders_, "Expect:");
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, request->requestHeaders_);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, request.get());
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, request.get());
        // The way back from a finished easy handle to its request, read in Run.
        curl_easy_setopt(easy, CURLOPT_PRIVATE, request.get());
        curl_multi_add_handle(multi_, easy);
        // This shared pointer keeps the raw pointers given to libcurl valid, even when the caller
        // lets go of its own.
        running_.push_back(request);
    }

    // The handle leaves the multi handle before it is cleaned up, and the header list is freed
    // after the handle that points to it.
    void Release(CurlRequest& request)
    {
        curl_multi_remove_handle(multi_, request.easy_);
        curl_easy_cleanup(request.easy_);
        curl_slist_free_all(request.requestHeaders_);
        request.easy_ = nullptr;
        request.requestHeaders_ = nullptr;
    }

    void Run()
    {
        while (!stopping_.load()) {
            {
                // The enclosing block ends this vector before the poll, so it keeps no request
                // alive while the thread sleeps.
                std::vector<std::shared_ptr<CurlRequest>> incoming;
                {
                    std::lock_guard lock(mutex_);
                    incoming.swap(incoming_);
                }
                for (auto& request : incoming) {
                    if (!request->Abandoned()) {
                        Start(request);
                    }
                }
            }
            int active = 0;
            curl_multi_perform(multi_, &active);
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
                if (message->msg != CURLMSG_DONE) {
                    continue;
                }
                void* user = nullptr;
                curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &user);
                auto* request = static_cast<CurlRequest*>(user);
                // Copied out first, because the message is no longer valid once Drop has removed
                // the handle.
                const CURLcode code = message->data.result;
                Finish(*request, code);
                Drop(request);
            }
            // Abandoned requests leave the transfer at once.
            for (std::size_t i = 0; i < running_.size();) {
                if (running_[i]->Abandoned()) {
                    // Drop erases entry i and the next one slides into its place, so i stays: with
                    // B of A, B, C abandoned, C is looked at next at index 1.
                    Drop(running_[i].get());
                } else {
                    ++i;
                }
            }
            // A running transfer is looked at often enough to notice that it was abandoned; without one, only a new
            // request or the end (both wake the poll) gives the thread work.
            curl_multi_poll(multi_, nullptr, 0, running_.empty() ? IdleWaitMs : AbandonCheckMs, nullptr);
        }
    }

    void Drop(CurlRequest* request)
    {
        auto it = std::find_if(running_.begin(), running_.end(), [&](const auto& r) { return r.get() == request; });
        if (it != running_.end()) {
            // Holds the request through Release, as the erased entry may have been its last owner.
            auto keep = *it;
            running_.erase(it);
            Release(*keep);
        }
    }

    HttpClientOptions options_;
    CURLM* multi_ = nullptr;
    // Guards incoming_ alone.
    std::mutex mutex_;
    std::vector<std::shared_ptr<CurlRequest>> incoming_;
    std::vector<std::shared_ptr<CurlRequest>> running_; // I/O thread only
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

CurlHttpClient::CurlHttpClient(HttpClientOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {}

// Defaulted here, where Impl is a complete type that unique_ptr can delete.
CurlHttpClient::~CurlHttpClient() = default;

// The caller and the queue share one object; every outcome, even a malformed address, is learned
// by polling it.
std::shared_ptr<IHttpRequest> CurlHttpClient::Send(HttpRequestSpec spec)
{
    auto request = std::make_shared<CurlRequest>(std::move(spec));
    impl_->Add(request);
    return request;
}

} // namespace platform::http
