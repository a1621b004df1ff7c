/*
 * Checks which addresses SetUrl accepts, and that an accepted one reaches both the stored address
 * and the content system's remote base.
 */
#include "foundation/startup/AssetCheckUrl.h"

#include <gtest/gtest.h>

#include "engine/content/ContentSystem.h"
#include "tests/platform/startup/StartupTestContent.h"

namespace {

class AssetCheckUrlTest : public startuptest::StartupTest {};

TEST_F(AssetCheckUrlTest, OnlyANonEmptyAcceptedAddressReplacesTheOldOne) {
    AssetCheckUrl::SetUrl("http://127.0.0.1:8765/content");
    EXPECT_EQ(AssetCheckUrl::assetCheckURL, "http://127.0.0.1:8765/content");
    EXPECT_EQ(engine::Content().RemoteBase(), "http://127.0.0.1:8765/content");

    // An empty text, plain http to a remote host and a scheme other than http or https must each
    // leave both places at the loopback address set first.
    const char* kept[] = {"", "http://cdn.example.com/content", "ftp://127.0.0.1/content"};
    for (const char* url : kept) {
        AssetCheckUrl::SetUrl(url);
        EXPECT_EQ(AssetCheckUrl::assetCheckURL, "http://127.0.0.1:8765/content") << url;
        EXPECT_EQ(engine::Content().RemoteBase(), "http://127.0.0.1:8765/content") << url;
    }
    AssetCheckUrl::SetUrl("https://cdn.example.com/content");
    EXPECT_EQ(AssetCheckUrl::assetCheckURL, "https://cdn.example.com/content");
}

}  // namespace
