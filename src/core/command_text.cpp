/*
 * Turns text into Command values and back, for single commands and for scripts whose lines start
 * with a time. Tokenize splits a line, MakeByName picks the command by its name, and ArgReader
 * fills its Fields() in order. ArgWriter walks the same Fields(), which keeps both directions in
 * step. A failed parse gives no command and leaves its reason in the error string, which
 * ParseScript wraps with the line number.
 */
#include "core/command_text.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <type_traits>

#include "core/date_time.h"
#include "core/double_text.h"

namespace tq {
namespace {

// The quotes stay in text so that Unquote can pass it to the JSON parser whole, and quoted lets
// the number readers refuse "5" where 5 is meant.
struct Token {
    std::string text;  // a bare word, or a JSON string literal with its quotes
    bool quoted = false;
};

// Splits a line into tokens; stops at a '#' outside a string. False on an unterminated string.
bool Tokenize(std::string_view line, std::vector<Token>& out, std::string& error) {
    size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        if (c == '#') break;
        if (c == '"') {
            size_t j = i + 1;
            while (j < line.size() && line[j] != '"') j += line[j] == '\\' ? 2 : 1;
            // A backslash as the last character carries j one past the size, so the test has to be
            // >= and not ==.
            if (j >= line.size()) {
                error = "unterminated string";
                return false;
            }
            out.push_back({std::string(line.substr(i, j + 1 - i)), true});
            i = j + 1;
            continue;
        }
        // A comment or a quote also ends a bare word: 5#note yields 5, and a"b" yields two tokens.
        size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r' &&
               line[j] != '#' && line[j] != '"')
            ++j;
        out.push_back({std::string(line.substr(i, j - i)), false});
        i = j;
    }
    return true;
}

// Each Read takes the next tokens for one field: one as a rule, two for a ClockReading, none for
// an optional at the end of the line. The reader holds references, so the tokens, readFile and
// error must outlive it.
class ArgReader {
public:
    ArgReader(const std::vector<Token>& tokens, size_t first, const ReadArgumentFile& readFile,
              std::string& error)
        : tokens_(tokens), next_(first), readFile_(readFile), error_(error) {}

    bool AtEnd() const { return next_ >= tokens_.size(); }

    bool Read(int32_t& v) { return ReadInteger(v); }
    bool Read(int64_t& v) { return ReadInteger(v); }
    bool Read(bool& v) {
        int32_t n = 0;
        if (!ReadInteger(n)) return false;
        // The word true already fails as a whole number; this catches numbers such as 2.
        if (n != 0 && n != 1) return Fail("a switch is 0 or 1");
        v = n == 1;
        return true;
    }
    bool Read(double& v) {
        const Token* t = Take("a number");
        if (!t) return false;
        const char* end = t->text.data() + t->text.size();
        auto [ptr, ec] = ReadDouble(t->text.data(), end, v);
        // Requiring ptr to reach the end refuses trailing characters such as 12x, and the finite
        // test keeps infinities and NaN out of a command.
        if (t->quoted || ec != std::errc() || ptr != end || !std::isfinite(v))
            return Fail("not a number: " + t->text);
        return true;
    }
    bool Read(std::string& v) {
        const Token* t = Take("a text");
        if (!t) return false;
        if (t->quoted) return Unquote(*t, v);
        // A lone @ names no path and falls through to the error below. Without a readFile_, every
        // @path is refused.
        if (t->text.size() > 1 && t->text[0] == '@') {
            std::string why;
            const auto contents = readFile_ ? readFile_(t->text.substr(1), why) : std::nullopt;
            if (!contents) return Fail("cannot read " + t->text.substr(1) + (why.empty() ? "" : ": " + why));
            v = *contents;
            return true;
        }
        return Fail("a text is a JSON string or @path: " + t->text);
    }
    bool Read(ClockReading& v) {
        std::string local, utc;
        if (!Read(local) || !Read(utc)) return false;
        const auto l = ParseIso8601(local);
        const auto u = ParseIso8601(utc);
        // The zone marks tell the two readings apart, so a pair given in the wrong order is
        // refused instead of stored swapped.
        if (!l || l->utc) return Fail("a local clock reading has no zone: " + local);
        if (!u || !u->utc) return Fail("a UTC clock reading ends in Z: " + utc);
        v = {l->ticks, u->ticks};
        return true;
    }
    template <class T>
    bool Read(std::optional<T>& v) {
        // Only the end of the line counts as absent. A token that is there must be valid, and an
        // optional before other fields would take the token meant for them.
        if (AtEnd()) {
            v.reset();
            return true;
        }
        T value{};
        if (!Read(value)) return false;
        v = std::move(value);
        return true;
    }

private:
    const Token* Take(const char* what) {
        if (AtEnd()) {
            Fail(std::string("missing argument: ") + what);
            return nullptr;
        }
        return &tokens_[next_++];
    }
    template <class Int>
    bool ReadInteger(Int& v) {
        const Token* t = Take("a whole number");
        if (!t) return false;
        const char* end = t->text.data() + t->text.size();
        // from_chars accepts no leading plus sign and reports overflow, so 3000000000 is refused
        // for an int32_t field.
        auto [ptr, ec] = std::from_chars(t->text.data(), end, v);
        if (t->quoted || ec != std::errc() || ptr != end) return Fail("not a whole number: " + t->text);
        return true;
    }
    bool Unquote(const Token& t, std::string& v) {
        try {
            const auto j = nlohmann::json::parse(t.text);
            v = j.get<std::string>();
            return true;
        } catch (const nlohmann::json::exception&) {
            return Fail("bad string literal: " + t.text);
        }
    }
    // The first message wins, so a precise reason from a nested Read is not overwritten. The
    // result is always false, so readers can return it directly.
    bool Fail(std::string message) {
        if (error_.empty()) error_ = std::move(message);
        return false;
    }

    const std::vector<Token>& tokens_;
    size_t next_;
    const ReadArgumentFile& readFile_;
    std::string& error_;
};

// Walks the variant's alternatives at compile time and returns the one whose kName matches, with
// its fields still to be filled by ArgReader. Past the last index there is no match.
template <size_t I = 0>
std::optional<Command> MakeByName(std::string_view name) {
    if constexpr (I == std::variant_size_v<Command>) {
        return std::nullopt;
    } else {
        using Alt = std::variant_alternative_t<I, Command>;
        if (Alt::kName == name) return Command(std::in_place_index<I>);
        return MakeByName<I + 1>(name);
    }
}

std::optional<Command> ParseTokens(const std::vector<Token>& tokens, size_t first,
                                   const ReadArgumentFile& readFile, std::string& error) {
    if (first >= tokens.size()) {
        error = "missing command name";
        return std::nullopt;
    }
    const Token& name = tokens[first];
    auto command = name.quoted ? std::nullopt : MakeByName(name.text);
    if (!command) {
        error = "unknown command " + name.text;
        return std::nullopt;
    }
    ArgReader args(tokens, first + 1, readFile, error);
    // The && fold reads the fields from left to right and stops at the first failure. Read writes
    // through the references from Fields() straight into the command.
    const bool ok = std::visit(
        [&](auto& c) { return std::apply([&](auto&... f) { return (args.Read(f) && ...); }, c.Fields()); },
        *command);
    if (!ok) return std::nullopt;
    // Leftover tokens are an error, so a surplus argument is not silently dropped.
    if (!args.AtEnd()) {
        error = "too many arguments for " + name.text;
        return std::nullopt;
    }
    return command;
}

// --- writing ---

class ArgWriter {
public:
    ArgWriter(std::string& out, const WriteArgumentFile& writeFile) : out_(out), writeFile_(writeFile) {}
    void Write(int32_t v) { Word(std::to_string(v)); }
    void Write(int64_t v) { Word(std::to_string(v)); }
    void Write(bool v) { Word(v ? "1" : "0"); }
    void Write(double v) { Word(FormatSeconds(v)); }
    void Write(const std::string& v) {
        // Word adds no @, so a returned name must already carry it for ArgReader to read the file
        // back.
        if (writeFile_)
            if (auto name = writeFile_(v)) return Word(*name);
        // The dump escapes line breaks, which keeps a command on one line, and leaves non-ASCII
        // letters readable. Invalid UTF-8 is replaced, where the default handler would throw.
        Word(nlohmann::json(v).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    }
    void Write(const ClockReading& v) {
        // The flags give the local time no zone and the UTC time its Z, as ArgReader demands.
        Write(FormatIso8601({v.local, false}));
        Write(FormatIso8601({v.utc, true}));
    }
    template <class T>
    void Write(const std::optional<T>& v) {
        // An empty optional leaves no placeholder, so it reads back correctly only when no written
        // field follows it.
        if (v) Write(*v);
    }

private:
    void Word(const std::string& w) {
        out_ += ' ';
        out_ += w;
    }
    std::string& out_;
    const WriteArgumentFile& writeFile_;
};

}  // namespace

std::optional<Command> ParseCommand(std::string_view text, const ReadArgumentFile& readFile,
                                    std::string& error) {
    std::vector<Token> tokens;
    // Blank text passes Tokenize and then fails as a missing command name, whereas ParseScript
    // skips blank lines.
    if (!Tokenize(text, tokens, error)) return std::nullopt;
    return ParseTokens(tokens, 0, readFile, error);
}

std::variant<std::vector<ScriptLine>, ScriptError> ParseScript(std::string_view text,
                                                               const ReadArgumentFile& readFile) {
    std::vector<ScriptLine> lines;
    int number = 0;
    double last = 0;
    while (!text.empty()) {
        // Blank and comment lines are counted too, so the number in an error matches the line in
        // the script.
        ++number;
        const size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // The last line may lack a line break. Without the npos test, end + 1 would wrap to 0 and
        // the same line would be read forever.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);

        auto fail = [number](const std::string& message) {
            return ScriptError{number, "line " + std::to_string(number) + ": " + message};
        };
        std::vector<Token> tokens;
        std::string error;
        if (!Tokenize(line, tokens, error)) return fail(error);
        if (tokens.empty()) continue;

        double seconds = 0;
        const std::string& t = tokens[0].text;
        auto [ptr, ec] = ReadDouble(t.data(), t.data() + t.size(), seconds);
        if (tokens[0].quoted || ec != std::errc() || ptr != t.data() + t.size() ||
            !std::isfinite(seconds) || seconds < 0)
            return fail("a line starts with its time in seconds: " + t);
        // Equal times are allowed, so several commands can share one moment; 5 followed by 4 is
        // refused.
        if (seconds < last) return fail("time goes backwards: " + t + " after " + FormatSeconds(last));
        last = seconds;

        auto command = ParseTokens(tokens, 1, readFile, error);
        // The first bad line ends the parse, and the commands read before it are not returned.
        if (!command) return fail(error);
        lines.push_back({seconds, std::move(*command), number});
    }
    return lines;
}

std::string FormatCommand(const Command& command, const WriteArgumentFile& writeFile) {
    std::string out(CommandName(command));
    ArgWriter writer(out, writeFile);
    std::visit([&](const auto& c) { std::apply([&](const auto&... f) { (writer.Write(f), ...); }, c.Fields()); },
               command);
    return out;
}

std::string FormatSeconds(double seconds) { return ShortestText(seconds); }

}  // namespace tq
