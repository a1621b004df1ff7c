/*
 * Loads assets by key through AssetLoader and checks when a caller gets a shared handle and when a
 * new one. Handles are cached by key, so asynchronous and blocking requests for one key meet in
 * the same handle until it is released.
 */
#include "foundation/AssetLoader.h"

#include <gtest/gtest.h>

#include "data/WLocalLizationAsset.h"
#include "engine/content/ContentSystem.h"
#include "tests/platform/startup/StartupTestContent.h"

namespace {

class AssetLoaderTest : public startuptest::StartupTest {};

TEST_F(AssetLoaderTest, OneHandlePerKeyForTheRunWhateverTheKindAskedFor) {
    auto a = AssetLoader::LoadAssetAsync<WLocalLizationAsset>("LocalLizationData");
    // The key alone decides: asking for the base kind returns the handle made for the specific
    // one.
    auto b = AssetLoader::LoadAssetAsync<engine::Asset>("LocalLizationData");
    EXPECT_EQ(a, b);
    EXPECT_FALSE(a->IsDone());  // completes on a later frame
    ASSERT_TRUE(StepUntil([&] { return a->IsDone(); }));
    EXPECT_TRUE(a->Is<WLocalLizationAsset>());
    EXPECT_EQ(AssetLoader::LoadAsset<WLocalLizationAsset>("LocalLizationData"), a);
    EXPECT_EQ(AssetLoader::_cacheHandles().size(), 1u);
}

TEST_F(AssetLoaderTest, TheBlockingLoadReturnsADoneHandleAndWaitsForOneStillLoading) {
    auto sync = AssetLoader::LoadAsset<WCFGDataAsset>("DataConfig");
    EXPECT_TRUE(sync->Succeeded());
    EXPECT_TRUE(sync->Is<WCFGDataAsset>());

    auto pending = AssetLoader::LoadAssetAsync<engine::Asset>("LocalLizationData");
    // The blocking call finishes the load already under way instead of starting a second one.
    auto same = AssetLoader::LoadAsset<engine::Asset>("LocalLizationData");
    EXPECT_EQ(same, pending);
    EXPECT_TRUE(same->Succeeded());
}

TEST_F(AssetLoaderTest, AReleasedHandleIsReplacedByAFreshLoad) {
    auto first = AssetLoader::LoadAsset<WCFGDataAsset>("DataConfig");
    AssetLoader::Release(first);
    auto again = AssetLoader::LoadAssetAsync<WCFGDataAsset>("DataConfig");
    // The test still holds the first handle, so the new one cannot reuse its address and the
    // comparison means something.
    EXPECT_NE(again, first);
    ASSERT_TRUE(StepUntil([&] { return again->IsDone(); }));
    EXPECT_TRUE(again->Is<WCFGDataAsset>());
}

TEST_F(AssetLoaderTest, AnUnknownKeyFailsThroughItsHandle) {
    auto h = AssetLoader::LoadAssetAsync<engine::Asset>("NoSuchKey");
    ASSERT_TRUE(StepUntil([&] { return h->IsDone(); }));
    EXPECT_FALSE(h->Succeeded());
    // A failed handle stays cached as well: asking again returns the same failure, not a new
    // attempt.
    EXPECT_EQ(AssetLoader::LoadAssetAsync<engine::Asset>("NoSuchKey"), h);
}

}  // namespace
