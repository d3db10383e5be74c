// The hot-update server. It offers what lies in `updates/` beside the state file; see docs/deploying.md.

#include "sandbox/features/Updates.h"

#include "engine/core/Codec.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "sandbox/core/Server.h"

#include <sodium.h>
#include <zip.h>

#include <array>

namespace sortie::sandbox {
namespace {

constexpr std::string_view packagesPath = "/packages/";

std::optional<std::string> readOffered(const std::string& name) {
    // A name that is not acceptable gives nullopt just as a missing file does, so package answers
    // both with the same 404.
    return Files::isSafeName(name) ? Files::readPath(Files::writableFolder() + "updates/" + name) : std::nullopt;
}

WebReply check(Server& server, const WebRequest& request) {
    // The installed version is what follows the last =, so a query of ver=1.2 gives 1.2. Text that
    // is no number counts as 0, and then each version above 0 is offered.
    const double installed = Strings::toDouble(Strings::split(request.query, "=").back()).value_or(0);
    Value newer = Value::list();
    for (const Value& version : Json::decode(readOffered("versions.json").value_or("")))
        if (version["ver"].toDouble() > installed) newer.push(version);
    if (newer.empty()) return WebReply::json({{"errno", 0}});
    return WebReply::json({{"errno", 1},
                           {"versions", newer},
                           {"apkServer", fmt::format("127.0.0.1:{}", server.options().port)},
                           {"apkPath", "packages"}});
}

WebReply package(Server&, const WebRequest& request) {
    auto bytes = readOffered(request.path.substr(packagesPath.size()));
    if (!bytes) return {.status = 404, .body = "No such package.", .contentType = "text/plain"};
    return {.body = std::move(*bytes), .contentType = "application/octet-stream"};
}

const Endpoint endpoints[] = {{"/update/", check}, {std::string(packagesPath), package}};

std::string offeredPath(const std::string& name) {
    return Files::writableFolder() + "updates/" + name;
}

/// The key pair that signs what this run offers.
struct SigningKey {
    SigningKey() {
        // libsodium has to be initialised before it makes keys. A negative result alone is a
        // failure; 1 means that it was initialised already.
        if (sodium_init() < 0) throw std::runtime_error("no signatures can be made");
        crypto_sign_keypair(publicKey.data(), secretKey.data());
    }
    std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> publicKey{};
    std::array<unsigned char, crypto_sign_SECRETKEYBYTES> secretKey{};
};

} // namespace

std::string Updates::offer(const std::string& ver, const std::vector<std::pair<std::string, std::string>>& files) {
    // Made at the first call and kept until the process ends, so later calls sign with the same
    // key and return the same public key.
    static const SigningKey key;
    const std::string name = ver + ".zip";
    Files::writeAtomically(offeredPath(name), "");
    zip_t* archive = zip_open(offeredPath(name).c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    if (!archive) throw std::runtime_error("no package can be made");
    // The last argument of zip_source_buffer, 0, leaves the content with the caller. libzip reads
    // it in zip_close, so `files` must stay alive and unchanged until then.
    for (const auto& [file, content] : files)
        zip_file_add(archive, file.c_str(), zip_source_buffer(archive, content.data(), content.size(), 0), 0);
    zip_close(archive);

    // zip_close is what writes the archive, so the bytes to sign can be read back only after it.
    const std::string bytes = Files::readPath(offeredPath(name)).value_or("");
    std::array<unsigned char, crypto_sign_BYTES> signature{};
    crypto_sign_detached(signature.data(), nullptr, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                         key.secretKey.data());
    Files::writeAtomically(offeredPath(name + ".sig"), std::string(signature.begin(), signature.end()));
    const Value version{{"ver", ver}, {"size", std::ssize(bytes)}, {"files", name}};
    // Written last, so that check announces the version when its package and signature are already
    // in place. The list holds this one version and replaces that of an earlier call.
    Files::writeAtomically(offeredPath("versions.json"), Json::encode(Value::list({version})));
    return Codec::base64Encode(std::string(key.publicKey.begin(), key.publicKey.end()));
}

} // namespace sortie::sandbox
