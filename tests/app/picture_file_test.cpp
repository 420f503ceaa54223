// The desktop's picture decoding: a picture prepared ahead comes from its own thread with the
// pixels of the file, a file that cannot be read gives its error either way, and a prepared
// picture nobody asked for is freed when the decoding stops (the sanitizer build's leak check).
#include "app/picture_file.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "support/test_platform.h"

namespace tq::app {
namespace {

class PictureFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartPictureDecoding();
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 7, 5, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_TRUE(s);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 40, 90, 255));
        ASSERT_EQ(IMG_SavePNG(s, png.c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(s);
    }
    void TearDown() override { StopPictureDecoding(); }

    // Polls as the window does, once a frame, for at most 5 s.
    static bool BecomesReady(const std::string& path) {
        for (int frame = 0; frame < 300; ++frame) {
            if (PictureFileReady(path)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
        return false;
    }

    static void ExpectThePicture(SDL_Surface* s, const std::string& error) {
        ASSERT_TRUE(s) << error;
        EXPECT_TRUE(error.empty()) << error;
        EXPECT_EQ(s->w, 7);
        EXPECT_EQ(s->h, 5);
        Uint8 r = 0, g = 0, b = 0, a = 0;
        SDL_LockSurface(s);
        const Uint32 pixel = *static_cast<const Uint32*>(s->pixels);  // a 32-bit PNG decodes to 32 bits
        SDL_UnlockSurface(s);
        SDL_GetRGBA(pixel, s->format, &r, &g, &b, &a);
        EXPECT_EQ(r, 200);
        EXPECT_EQ(g, 40);
        EXPECT_EQ(b, 90);
        SDL_FreeSurface(s);
    }

    testing::TempDir dir;
    std::string png = dir.path() + "/picture.png";
};

TEST_F(PictureFileTest, APreparedPictureComesWithTheFilesPixelsAndThenReadsAsAnyOther) {
    PreparePictureFile(png);
    PreparePictureFile(png);  // asked twice, decoded once
    ASSERT_TRUE(BecomesReady(png));
    std::string error;
    ExpectThePicture(LoadPictureFile(png, error), error);
    // Taken once: the next read decodes the file again, as one never prepared.
    EXPECT_TRUE(PictureFileReady(png));
    ExpectThePicture(LoadPictureFile(png, error), error);
}

TEST_F(PictureFileTest, AFileThatCannotBeReadGivesItsErrorPreparedOrNot) {
    const std::string missing = dir.path() + "/missing.png";
    for (bool prepared : {true, false}) {
        if (prepared) PreparePictureFile(missing);
        ASSERT_TRUE(BecomesReady(missing)) << prepared;
        std::string error;
        EXPECT_EQ(LoadPictureFile(missing, error), nullptr) << prepared;
        EXPECT_FALSE(error.empty()) << prepared;
    }
}

TEST_F(PictureFileTest, APreparedPictureNeverAskedForIsFreedWhenTheDecodingStops) {
    PreparePictureFile(png);
    StopPictureDecoding();  // waits for the decode and frees its surface
    StartPictureDecoding();
    std::string error;
    ExpectThePicture(LoadPictureFile(png, error), error);  // and the file still reads
}

}  // namespace
}  // namespace tq::app
