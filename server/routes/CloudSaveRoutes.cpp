#include "engine/io/Json.h"
#include "server/Backend.h"
#include "server/Router.h"
#include "server/routes/AccountBounds.h"
#include "server/routes/Routes.h"

using namespace engine;
using namespace server::accounts;

namespace server {
namespace {

/// There is no sign-in service to ask here, so a credential cannot be checked. It counts as part of the player's name
/// instead: knowing somebody's user id is not enough to reach their save.
struct SignInService {
    const char* name;
    std::vector<const char*> credentials;
};

const SignInService kServices[] = {
    {"Facebook", {"uid", "accessToken"}},
    {"Google", {"idToken"}},
    {"Apple", {"uid", "identityToken"}},
};

/// The desktop's sign-in once stood for a profile with "local-" and the digest of its name alone, which anyone who knew
/// the name could make. A save that was bound that way stays with the accounts that are bound to it; nobody binds it
/// anew. What the desktop signs in with now proves a secret of the profile's.
bool isNameAlone(const std::string& credential) {
    constexpr std::string_view kPrefix = "local-";
    constexpr std::size_t kNameDigits = 32;
    return credential.size() == kPrefix.size() + kNameDigits && credential.starts_with(kPrefix) &&
           credential.find_first_not_of("0123456789abcdef", kPrefix.size()) == std::string::npos;
}

/// The middle of "android/1.3.0/130"; empty without the header.
std::string clientVersion(const Request& request) {
    const std::string client = request.header("x-client");
    const size_t slash = client.find('/');
    if (slash == std::string::npos) return {};
    return client.substr(slash + 1, client.find('/', slash + 1) - slash - 1);
}

/// Answers 429 when the account may make no more identities, unless it binds one that is known.
void requireRoomForIdentity(const Identities& identities, const Request& request, const std::string& service,
                            const std::string& subject) {
    if (identities.isKnown(service, subject)) return;
    requireWithin(identities.countMadeBy(request.accountId) < kIdentitiesPerAccount, kTooManyRequests,
                  "this account has signed in as enough players");
    requireWithin(identities.count() < kIdentitiesInAll, kTooManyRequests, "too many players have signed in");
}

void storeSave(Backend& backend, std::int64_t identity, const std::string& snapshot) {
    requireWithin(snapshot.size() <= kMaxSaveBytes, kTooLarge, "the save is too large");
    // The save that this one replaces makes room for it.
    const std::int64_t others =
        *backend.db.queryInt("SELECT IFNULL(SUM(bytes), 0) FROM saves WHERE identity <> ?", {identity});
    requireWithin(others + std::ssize(snapshot) <= kSaveBytesInAll, kTooLarge, "the cloud saves are full");
    backend.db.exec("INSERT OR REPLACE INTO saves (identity, snapshot, bytes) VALUES (?, ?, ?)",
                    {identity, snapshot, std::ssize(snapshot)});
}

}  // namespace

void addCloudSaveRoutes(Router& router, Backend& backend) {
    backend.db.execScript(R"(CREATE TABLE IF NOT EXISTS saves (
        identity INTEGER PRIMARY KEY REFERENCES identities ON DELETE CASCADE,
        snapshot TEXT NOT NULL))");
    // The size of each save, so that the total comes from the index alone.
    if (backend.db.addColumnUnlessThere("saves", "bytes INTEGER")) {
        backend.db.execScript("UPDATE saves SET bytes = LENGTH(CAST(snapshot AS BLOB))");
    }
    backend.db.execScript("CREATE INDEX IF NOT EXISTS saves_by_bytes ON saves (bytes)");

    for (const SignInService& service : kServices) {
        router.post(std::string("user/bind") + service.name, Access::kAccount, [&](const Request& request) {
            const Json body = request.json();
            Json subject = Json::array();
            for (const std::string key : service.credentials) {
                const std::string credential = opt(body, key, "");
                require(!credential.empty(), "expected " + key);
                require(!isNameAlone(credential), key + " stands for a name alone");
                subject.push_back(body[key]);
            }
            const std::string name = dumpJson(subject);
            requireRoomForIdentity(backend.identities, request, service.name, name);
            backend.identities.bind(request.accountId, service.name, name);
            return Response();
        });
    }

    router.get("accountData/v2", Access::kAccount, [&](const Request& request) {
        const std::int64_t identity = backend.identities.of(request.accountId).value_or(0);
        const auto snapshot = backend.db.queryText("SELECT snapshot FROM saves WHERE identity = ?", {identity});
        return Response::json({{"payload", Json::parse(snapshot.value_or("{}"))}});
    });

    router.post("accountData/v2", Access::kAccount, [&](const Request& request) {
        const auto identity = backend.identities.of(request.accountId);
        require(identity.has_value(), "a guest has no cloud save");
        requireSize(request.body, kMaxSaveBytes);
        Json snapshot = request.json();
        require(!snapshot.empty(), "nothing to store");
        snapshot["client_version"] = clientVersion(request);
        storeSave(backend, *identity, dumpJson(snapshot));
        return Response();
    });
}

}  // namespace server
