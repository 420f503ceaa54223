/*
 * Forwards file operations to an inner file system, after asking Check whether an added fault
 * applies. Check counts the call and picks the fault, and Fail turns it into a FileError before
 * the inner system is reached. The one exception is a partial write, which stores half the text
 * first. DataDirectory is passed on without counting or faults.
 */
#include "platform/faulty_file_system.h"

#include <utility>

namespace tq::platform {

const char* FileOpName(FileOp op) {
    switch (op) {
        case FileOp::Exists:
            return "Exists";
        case FileOp::Copy:
            return "Copy";
        case FileOp::Move:
            return "Move";
        case FileOp::Delete:
            return "Delete";
        case FileOp::ReadAllText:
            return "ReadAllText";
        case FileOp::WriteAllText:
            return "WriteAllText";
        case FileOp::CreateDirectory:
            return "CreateDirectory";
        case FileOp::ListDirectory:
            return "ListDirectory";
    }
    return "?";
}

void FaultyFileSystem::Add(Fault fault) {
    // Matching starts from zero here, so calls made before the fault was added do not count
    // towards its firstCall.
    faults_.push_back({std::move(fault), 0});
}

void FaultyFileSystem::FailNth(FileOp op, int n) {
    Add(Fault(op).OnCall(n));
}

void FaultyFileSystem::FailAlways(FileOp op) {
    Add(Fault(op).Forever());
}

void FaultyFileSystem::Clear() {
    faults_.clear();
}

int FaultyFileSystem::Calls(FileOp op) const {
    // The operation's enumerator value is the array index, so kFileOpCount must grow with FileOp.
    return calls_[static_cast<size_t>(op)];
}

const FaultyFileSystem::Fault* FaultyFileSystem::Check(FileOp op, const std::string& path,
                                                       const std::string& otherPath) {
    ++calls_[static_cast<size_t>(op)];
    const Fault* firing = nullptr;
    // Every matching fault counts the call, so faults added together keep independent counts.
    for (auto& active : faults_) {
        const Fault& f = active.fault;
        if (f.op != op) continue;
        const bool pathMatches = f.pathContains.empty() ||
                                 path.find(f.pathContains) != std::string::npos ||
                                 otherPath.find(f.pathContains) != std::string::npos;
        if (!pathMatches) continue;
        // Counted even when another fault already fires for this call. With firstCall 2 and count
        // 2, the matching calls numbered 2 and 3 fail and the fourth passes.
        const int index = ++active.matched;
        const bool inRange =
            index >= f.firstCall && (f.count == kForever || index < f.firstCall + f.count);
        // When several faults apply, the one added first decides the message and the partial
        // write.
        if (inRange && firing == nullptr) firing = &f;
    }
    // Points into faults_, so it must be used before Add or Clear changes that vector.
    return firing;
}

void FaultyFileSystem::Fail(const Fault& fault, const std::string& path) {
    ++failures_;
    if (!fault.message.empty()) throw FileError(fault.message);
    throw FileError(std::string(FileOpName(fault.op)) + " " + path + ": injected fault");
}

std::string FaultyFileSystem::DataDirectory() const {
    return inner_.DataDirectory();
}

bool FaultyFileSystem::Exists(const std::string& path) {
    if (const Fault* f = Check(FileOp::Exists, path)) Fail(*f, path);
    return inner_.Exists(path);
}

void FaultyFileSystem::Copy(const std::string& from, const std::string& to) {
    // Both paths are matched separately; the joined text serves only the default message.
    if (const Fault* f = Check(FileOp::Copy, from, to)) Fail(*f, from + " -> " + to);
    inner_.Copy(from, to);
}

void FaultyFileSystem::Move(const std::string& from, const std::string& to) {
    if (const Fault* f = Check(FileOp::Move, from, to)) Fail(*f, from + " -> " + to);
    inner_.Move(from, to);
}

void FaultyFileSystem::Delete(const std::string& path) {
    if (const Fault* f = Check(FileOp::Delete, path)) Fail(*f, path);
    inner_.Delete(path);
}

std::string FaultyFileSystem::ReadAllText(const std::string& path, size_t maxBytes) {
    if (const Fault* f = Check(FileOp::ReadAllText, path)) Fail(*f, path);
    return inner_.ReadAllText(path, maxBytes);
}

void FaultyFileSystem::WriteAllText(const std::string& path, const std::string& text) {
    if (const Fault* f = Check(FileOp::WriteAllText, path)) {
        // The half is rounded down, so a text of 5 bytes leaves 2 in the file. If the inner write
        // throws, that exception goes to the caller and failures_ does not rise.
        if (f->partialWrite) inner_.WriteAllText(path, text.substr(0, text.size() / 2));
        Fail(*f, path);
    }
    inner_.WriteAllText(path, text);
}

void FaultyFileSystem::CreateDirectory(const std::string& path) {
    if (const Fault* f = Check(FileOp::CreateDirectory, path)) Fail(*f, path);
    inner_.CreateDirectory(path);
}

std::vector<std::string> FaultyFileSystem::ListDirectory(const std::string& path) {
    if (const Fault* f = Check(FileOp::ListDirectory, path)) Fail(*f, path);
    return inner_.ListDirectory(path);
}

}  // namespace tq::platform
