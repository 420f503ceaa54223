/*
 * Checks the exact text the log writes, by pointing it at an in-memory stream instead of the real
 * stderr.
 */
#include "platform/desktop/stderr_log.h"

#include <gtest/gtest.h>
#include <stdio.h>

#include <cstdlib>

namespace tq::platform {
namespace {

// Collects what a StderrLog writes into memory.
class CapturedStream {
  public:
    CapturedStream() : stream_(::open_memstream(&buffer_, &size_)) {}
    ~CapturedStream() {
        // Closing comes first, because the stream may still use the buffer until then.
        std::fclose(stream_);
        std::free(buffer_);
    }
    std::FILE* stream() { return stream_; }
    std::string Text() {
        // buffer_ and size_ are only up to date after a flush.
        std::fflush(stream_);
        return std::string(buffer_, size_);
    }

  private:
    char* buffer_ = nullptr;
    size_t size_ = 0;
    // Declared last so that the initialisers above can't overwrite what open_memstream stores
    // through their addresses.
    std::FILE* stream_;
};

TEST(StderrLogTest, OneLinePerMessageWithItsLevel) {
    CapturedStream out;
    StderrLog log(out.stream());
    log.Info("加载新版存档成功");
    log.Warning("新版存档损坏，尝试读取备份……");
    log.Error("存档失败: disk full");
    EXPECT_EQ(out.Text(),
              "[info] 加载新版存档成功\n"
              "[warning] 新版存档损坏，尝试读取备份……\n"
              "[error] 存档失败: disk full\n");
}

TEST(StderrLogTest, LineBreaksInsideAMessageStayOnItsLine) {
    CapturedStream out;
    StderrLog log(out.stream());
    log.Error("first\nsecond\r\n");
    log.Info("");
    EXPECT_EQ(out.Text(), "[error] first\\nsecond\\r\\n\n[info] \n");
}

}  // namespace
}  // namespace tq::platform
