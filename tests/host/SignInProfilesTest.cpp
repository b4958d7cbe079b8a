/*
 * Signs in by name and follows the file of profiles through relaunches, copies, damage and
 * excessive size. The file is a JSON object that holds a secret under each name, and a token stays
 * the same as long as that secret does. A new SignInProfiles on the same path plays the part of a
 * relaunch. signIn returns an empty optional when it can't keep a new secret, and an unreadable
 * file is moved to a free ".damaged" name before a new one is written.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "host/java/SignInProfiles.h"
#include "tests/support/HugeFile.h"
#include "tests/support/LogLines.h"

using namespace engine;
using host::SignInProfiles;

namespace {

std::string stored(const std::string& name) {
    return files::getWritablePath() + name;
}

TEST(SignInProfiles, AProfileKeepsItsSecretAndANameAloneGivesNothingOfIt) {
    const SignInProfiles phone(stored("phone/profiles"));
    const auto ada = phone.signIn("Ada");
    ASSERT_TRUE(ada);
    EXPECT_EQ(phone.signIn("Ada")->token, ada->token);
    EXPECT_EQ(SignInProfiles(stored("phone/profiles")).signIn("Ada")->token, ada->token) << "after a relaunch";
    EXPECT_NE(phone.signIn("Bo")->token, ada->token);

    const std::string secret = Json::parse(files::readText(stored("phone/profiles")))["Ada"]["secret"];
    EXPECT_EQ(secret.size(), 64u);
    // The token depends on the secret but must not reveal it.
    EXPECT_THAT(ada->token, testing::Not(testing::HasSubstr(secret)));
    using std::filesystem::perms;
    // Compared for equality, so a single further permission bit would fail.
    EXPECT_EQ(std::filesystem::status(stored("phone/profiles")).permissions(), perms::owner_read | perms::owner_write);

    // Another data folder with a profile of the same name is somebody else, unless the profile was taken along.
    const auto other = SignInProfiles(stored("other/profiles")).signIn("Ada");
    // The uid follows from the name alone, while the token needs the secret from the file.
    EXPECT_EQ(other->uid, ada->uid);
    EXPECT_NE(other->token, ada->token);
    files::write(stored("carried/profiles"), files::readText(stored("phone/profiles")));
    EXPECT_EQ(SignInProfiles(stored("carried/profiles")).signIn("Ada")->token, ada->token);
}

TEST(SignInProfiles, ASecretThatCannotBeKeptSignsNobodyIn) {
    // A folder under the file's own name makes it impossible to write the file.
    files::createDirectories(stored("full/profiles"));  // Where the file should be.
    EXPECT_FALSE(SignInProfiles(stored("full/profiles")).signIn("Ada"));

    files::write(stored("mangled"), "{\"Ada\": ");
    const auto ada = SignInProfiles(stored("mangled")).signIn("Ada");
    ASSERT_TRUE(ada);
    EXPECT_EQ(SignInProfiles(stored("mangled")).signIn("Ada")->token, ada->token);
}

TEST(SignInProfiles, ADamagedFileIsKeptAsideAndTheProfilesThatCanBeReadStay) {
    const std::string path = stored("profiles");
    const SignInProfiles profiles(path);
    const auto ada = profiles.signIn("Ada");
    // The quotes are escaped in the JSON, so whatever rescues profiles from a damaged file has to
    // cope with escapes too.
    const auto bo = profiles.signIn("Bo \"the\" Bold");
    const std::string whole = files::readText(path);
    // The lost byte is the brace that closes the outer object. Both profiles are still complete,
    // hence "the 2" in the log line below.
    files::write(path, whole.substr(0, whole.size() - 1));  // Its last byte cut, as a full disk once did.

    test::LogLines log;
    const auto cy = SignInProfiles(path).signIn("Cy");
    ASSERT_TRUE(cy);
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("they are kept in " + path + ".damaged, and the 2")));
    EXPECT_EQ(files::readText(path + ".damaged"), whole.substr(0, whole.size() - 1));
    EXPECT_EQ(SignInProfiles(path).signIn("Ada")->token, ada->token);
    EXPECT_EQ(SignInProfiles(path).signIn("Bo \"the\" Bold")->token, bo->token);
    EXPECT_EQ(SignInProfiles(path).signIn("Cy")->token, cy->token);

    // Damaged again, and nothing of it can be read: the first one kept aside stays as it is.
    files::write(path, "{\"Ada\": {\"sec");
    // The name ".damaged" is taken by now, so this file goes to ".damaged-2".
    ASSERT_TRUE(SignInProfiles(path).signIn("Di"));
    EXPECT_EQ(files::readText(path + ".damaged"), whole.substr(0, whole.size() - 1));
    EXPECT_EQ(files::readText(path + ".damaged-2"), "{\"Ada\": {\"sec");
    // Ada's old secret still lies in the first file kept aside, but it is not fetched from there.
    EXPECT_NE(SignInProfiles(path).signIn("Ada")->token, ada->token) << "made anew";
}

TEST(SignInProfiles, AFileLargerThanAnyStateIsKeptAsideUnreadAndThoseKeptBeforeStay) {
    const std::string path = stored("profiles");
    files::write(path + ".damaged", "kept before");
    // The file is 4 GiB long, 4294967296 bytes, and starts like a valid profile. With little
    // memory the sign-in can succeed only if the file is not read whole.
    ASSERT_TRUE(test::makeHugeFile(path, "{\"Ada\": {\"secret\": \""));
    EXPECT_TRUE(test::withLittleMemory([&] {
        test::LogLines log;
        const bool signedIn = SignInProfiles(path).signIn("Ada").has_value();
        const auto told = [&](const std::string& what) {
            return std::ranges::count_if(log.lines,
                                         [&](const std::string& line) { return line.find(what) != std::string::npos; });
        };
        // The size and the new name have to appear in one line each, and just one line may say
        // "damaged", so a single message tells it all.
        return signedIn && told("holds 4294967296 bytes") == 1 && told(path + ".damaged-2") == 1 &&
               told("damaged") == 1;
    }));
    EXPECT_EQ(files::readText(path + ".damaged"), "kept before");
    EXPECT_EQ(files::size(path + ".damaged-2"), test::kHugeFileBytes);
    EXPECT_EQ(Json::parse(files::readText(path))["Ada"]["secret"].get<std::string>().size(), 64u) << "made anew";

    // With every name for a damaged file taken, none is written over, nor the file itself.
    for (int next = 3; next <= 20; ++next) files::write(path + ".damaged-" + std::to_string(next), "kept");
    ASSERT_TRUE(test::makeHugeFile(path, "{"));
    // With no name free, the sign-in is refused: a new secret could be stored only by writing over
    // the huge file.
    EXPECT_TRUE(test::withLittleMemory([&] { return !SignInProfiles(path).signIn("Bo"); }));
    EXPECT_EQ(files::size(path), test::kHugeFileBytes);
    EXPECT_EQ(files::size(path + ".damaged-2"), test::kHugeFileBytes);
    EXPECT_EQ(files::readText(path + ".damaged-20"), "kept");
}

}  // namespace
