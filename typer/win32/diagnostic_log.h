#pragma once

#include <cstdio>
#include <memory>
#include <mutex>
#include <string_view>

namespace hv::typer {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using UniqueFile = std::unique_ptr<std::FILE, FileCloser>;

// The file named by HALVERIN_TYPER_LOG. The hook thread and the foreground watcher both write
// to it: each line goes in whole and is flushed at once.
class DiagnosticLog {
  public:
    // Opens the file for appending, before the pipeline's threads start; logging stays off when
    // the variable is unset or the file cannot be opened.
    void open_from_environment();
    bool is_open() const { return file_ != nullptr; }
    void write(std::string_view line);

  private:
    std::mutex lock_;
    UniqueFile file_;
};

}  // namespace hv::typer
