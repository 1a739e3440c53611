/*
 * Runs the SDK's network code against a real HTTPS server on the loopback address. The server
 * answers on its own thread with whatever Serve() last set and keeps the last request for
 * Received(), both under one mutex. Its certificate is self-signed, so a test calls TrustServer()
 * before it expects an answer, then starts a request and lets Await() turn frames until the
 * handler is called. The last two tests need no server and cover deleting files and unpacking
 * gzip.
 */
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "engine/system/Device.h"
#include "engine/system/Files.h"
#include "platform/PlatformFixture.h"
#include "platform/device/VeltoPluginTools.h"
#include "platform/sdk/QKSDK.h"
#include "platform/sdk/QKUtils.h"
#include "platform/sdk/web/QKFileUtils.h"
#include "platform/sdk/web/QKNetwork.h"

namespace yard {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr char kLoopback[] = "127.0.0.1";

/// Self-signed, for the loopback address, good for an hour.
struct Certificate {
    // Every field has to be in place before X509_sign, since the signature covers them all.
    Certificate() {
        X509_set_version(x509.get(), X509_VERSION_3);
        // Starts a minute in the past, so that the certificate is already valid when the first
        // request comes.
        X509_gmtime_adj(X509_getm_notBefore(x509.get()), -60);
        X509_gmtime_adj(X509_getm_notAfter(x509.get()), 3600);
        X509_set_pubkey(x509.get(), key.get());
        X509_NAME* name = X509_get_subject_name(x509.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kLoopback), -1, -1,
                                   0);
        // Issuer and subject being the same name is what makes it self-signed.
        X509_set_issuer_name(x509.get(), name);
        X509_sign(x509.get(), key.get(), EVP_sha256());
    }

    void Save(const fs::path& file) const {
        // The file is closed when `output` goes out of scope, so it is complete by the time
        // TrustServer() hands it to Http.
        const std::unique_ptr<BIO, decltype(&BIO_free)> output(BIO_new_file(file.c_str(), "w"), BIO_free);
        PEM_write_bio_X509(output.get(), x509.get());
    }

    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> x509{X509_new(), X509_free};
};

class WebTest : public PlatformFixture {
protected:
    WebTest() {
        // Runs on the server's thread while the test sets and reads the same members, hence the
        // lock.
        const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(m_mutex);
            m_request = request;
            response.status = m_status;
            response.set_content(m_body, "text/plain");
        };
        // Has to be registered before the catch-all, because the server takes the first pattern
        // that matches.
        m_server.Get("/cut", [](const httplib::Request&, httplib::Response& response) {
            // Announces 100 bytes, writes 4 and then gives up, so the client sees a body that ends
            // too early.
            response.set_content_provider(100, "text/plain", [](std::size_t, std::size_t, httplib::DataSink& sink) {
                sink.write("half", 4);
                return false;
            });
        });
        // One request per connection, so that no kept-open connection carries over from one
        // request to the next.
        m_server.Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1);
        // Binding comes before the thread starts, because the port, chosen by the system, is
        // needed for `host` and the configuration. The constructor then waits for the server to
        // run, as stop() has no effect on one that is not running yet.
        host = fmt::format("{}:{}", kLoopback, m_server.bind_to_any_port(kLoopback));
        m_thread = std::jthread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running()) std::this_thread::yield();
        Device::Facts().forcedReachability = Reachability::LocalNetwork;
        Bridge().DefineConstant("getConfigAttrs", fmt::format(R"({{"BI":{{"url":"{}","key":"k"}}}})", host));
    }

    // Makes listen_after_bind return; without it the join of m_thread would wait forever.
    ~WebTest() override { m_server.stop(); }

    // Not part of the constructor, so that a test can also see the certificate refused.
    void TrustServer() {
        m_certificate.Save(app.SaveDir() / "server.pem");
        Http::TrustAuthorities(app.SaveDir() / "server.pem");
    }

    void Serve(int status, std::string body) {
        const std::lock_guard lock(m_mutex);
        m_status = status;
        m_body = std::move(body);
    }

    httplib::Request Received() {
        const std::lock_guard lock(m_mutex);
        return m_request;
    }

    /// Turns frames until `start`'s handler has been called; the request's own time-out bounds the wait.
    template <class Result = QKResult, class F>
    Result Await(F start) {
        // `start` gets the handler to pass on. If the handler is called at once, no frame is
        // turned; otherwise the short sleep keeps the loop from spinning.
        std::optional<Result> answer;
        start([&](const Result& result) { answer = result; });
        for (; !answer; std::this_thread::sleep_for(1ms)) app.Frames();
        return *answer;
    }

    int PostEvent(bool gzip) {
        // The event name holds an ampersand and a space so that its escaping in the URL is put to
        // the test.
        return Await([&](auto handler) { QKSDK::Instance().TraceRTBIEvent("a&b c", gzip, {{"n", 1}}, handler); }).Code;
    }

    int Download(std::string_view path, const fs::path& file) {
        const std::string url = fmt::format("https://{}{}", host, path);
        return Await([&](auto handler) { QKNetwork::Instance().Download(url, file, handler); }).Code;
    }

    std::string host;

private:
    Certificate m_certificate;
    httplib::SSLServer m_server{m_certificate.x509.get(), m_certificate.key.get()};
    std::mutex m_mutex;
    httplib::Request m_request;
    int m_status = HttpResponse::kOk;
    std::string m_body;
    // Declared last so that it is destroyed, and thereby joined, before the server, the mutex and
    // the strings its thread uses.
    std::jthread m_thread;
};

TEST_F(WebTest, ARealTimePostIsSignedAndItsSignatureIsNotLogged) {
    TrustServer();
    for (const bool gzip : {false, true}) {
        ASSERT_EQ(PostEvent(gzip), QKCode::Success);
        const httplib::Request request = Received();
        const std::string timestamp = request.get_param_value("timestamp");
        // The signature is taken over the plain event name, while the URL carries it escaped as
        // a%26b%20c. The "k" is the key from the fixture's configuration.
        const std::string signature = VeltoPluginTools::MD5("0:a&b c:k:" + timestamp);
        EXPECT_EQ(request.target,
                  fmt::format("/log?pid=0&tag=a%26b%20c&timestamp={}&signature={}", timestamp, signature));
        EXPECT_EQ(request.has_header("Accept-Encoding"), gzip);
        const Json body = ParseJson(gzip ? QKUtils::DeGZip(request.body).value() : request.body);
        EXPECT_EQ(body["ts"], timestamp);
        EXPECT_EQ(body["payload"]["n"], 1);
        // The request is logged with its timestamp, but the signature must not appear in the log.
        EXPECT_EQ(app.Logged(LogLevel::Info, "timestamp=" + timestamp), 1);
        EXPECT_EQ(app.Logged(LogLevel::Info, signature), 0);
    }
    // Only 200 will do; 204 is also a success in HTTP, yet it counts as a network error here.
    Serve(204, "");
    EXPECT_EQ(PostEvent(false), QKCode::NET_Error);
}

TEST_F(WebTest, NothingIsSentToAnUnknownCertificateOrWithoutAnEndpoint) {
    EXPECT_EQ(PostEvent(false), QKCode::NET_Error);
    TrustServer();
    // Defined without a value, so the endpoint is gone although the server is now trusted.
    Bridge().DefineConstant("getConfigAttrs");
    EXPECT_EQ(PostEvent(false), QKCode::NET_Error);
    // An empty method shows that neither attempt got as far as the server's handler.
    EXPECT_EQ(Received().method, "");
}

TEST_F(WebTest, APostTakesItsResultFromTheAnswer) {
    TrustServer();
    const auto post = [&](int status, const char* body) {
        Serve(status, body);
        const auto result = Await<QKDataResult>([&](auto handler) {
            QKNetwork::Instance().POST("https://" + host, {{"q", 1}}, handler);
        });
        return fmt::format("{} {} {} {}", result.Code, *result.Message, result.Payload.value_or("-"),
                           JsonText(result.Data));
    };
    EXPECT_EQ(post(200, R"({"code":0,"msg":"ok","payload":"p","data":{"a":1}})"), R"(0 ok p {"a":1})");
    EXPECT_EQ(Received().body, R"({"q":1})");
    // An answer without a code is an error that keeps its own message, and data that is not an
    // object is dropped.
    EXPECT_EQ(post(200, R"({"msg":"why","data":3})"), "10000 why - null");
    EXPECT_EQ(post(200, "<html>"), "10000 Net error - null");
    // The HTTP status outweighs the code 0 in the body.
    EXPECT_EQ(post(500, R"({"code":0})"), "10000 Net error - null");
    // The server would answer with success, so the error can only come from the reachability.
    Device::Facts().forcedReachability = Reachability::None;
    EXPECT_EQ(post(200, R"({"code":0})"), "10000 Net error - null");
}

TEST_F(WebTest, ADownloadReplacesItsTargetOnlyWhenItIsWhole) {
    TrustServer();
    // The folder does not exist yet, and the download has to create it.
    const fs::path file = app.SaveDir() / "new folder/file";
    // The rows build on each other: the last column is what the file holds afterwards, so "first"
    // has to outlive three different failures. A JSON body with a code other than 0 is taken as
    // the server's refusal, while one with code 0 is stored like any other content.
    const std::tuple<int, const char*, int, const char*> cases[] = {
        {200, "first", 0, "first"},
        {404, "missing", QKCode::NET_Error, "first"},
        {200, "", QKCode::Unknown, "first"},
        {200, R"({"code":7})", 7, "first"},
        {200, R"({"code":0})", 0, R"({"code":0})"},
        {200, "last", 0, "last"},
    };
    for (const auto& [status, body, code, content] : cases) {
        Serve(status, body);
        EXPECT_EQ(Download("/file", file), code) << body;
        EXPECT_EQ(Files::Read(file), content);
    }
    EXPECT_EQ(Download("/cut", file), QKCode::NET_Error);
    EXPECT_EQ(Files::Read(file), "last");
    // The parent is a regular file, so no folder can be made there; that is reported as Unknown,
    // not as a network error.
    EXPECT_EQ(Download("/file", file / "under a file"), QKCode::Unknown);
}

TEST(WebHelperTest, DeleteDoesNotFollowLinksNorThrow) {
    TestApp app;
    const TempDir temp;
    const fs::path& root = temp.Path();
    fs::create_directories(root / "doomed/sub");
    fs::create_directory(root / "outside");
    Files::Write(root / "outside/kept", "x");
    fs::create_directory_symlink(root / "outside", root / "doomed/sub/link");
    fs::create_directory_symlink(root / "outside", root / "link");
    // The trailing slash would make the system look through the link, but only the link itself may
    // go. A path that does not exist is no error.
    for (const char* path : {"doomed", "link/", "absent"}) QKFileUtils::Delete(root / path);
    EXPECT_FALSE(fs::exists(root / "doomed") || fs::exists(root / "link"));
    EXPECT_TRUE(fs::exists(root / "outside/kept"));
    // A path below a regular file fails without an exception, and it is the only deletion here
    // that logs an error.
    QKFileUtils::Delete(root / "outside/kept/below");
    EXPECT_EQ(app.Logged(LogLevel::Error, "cannot delete"), 1);
}

TEST(WebHelperTest, OnlyAWholeGzipStreamUnpacks) {
    const std::string text(10'000, 'x');
    const std::string packed = QKUtils::GZip(text);
    EXPECT_EQ(QKUtils::DeGZip(packed), text);
    // Missing just its last byte, the stream could still yield all the text, but its closing
    // length field is incomplete.
    EXPECT_FALSE(QKUtils::DeGZip(packed.substr(0, packed.size() - 1)));
    EXPECT_FALSE(QKUtils::DeGZip(text));
}

}  // namespace
}  // namespace yard
