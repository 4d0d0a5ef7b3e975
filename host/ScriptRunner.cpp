// Runs a plain text script of host calls, one per line, and prints what the plug-in answers.
#include "ScriptRunner.h"

#include <istream>
#include <ostream>
#include <sstream>

namespace {

// Reads script lines, splits each into a verb and the rest, and turns it into calls on the loaded
// plug-in or the host windows. Run counts the lines for which RunLine gives false and carries on
// after a failure. RunLine tries registered verbs first, then the built-in ones, and last an
// export of that name. After each verb it pumps messages and prints the plug-in problems that are
// new since the previous line, which also fail the line.
std::string Quoted(const std::string& text)
{
    std::string out = "\"";
    for (char c : text) {
        if (c == '\r') out += "\\r";
        else if (c == '\n') out += "\\n";
        else out += c;
    }
    return out + "\"";
}

} // namespace

ScriptRunner::ScriptRunner(std::ostream& out) : out_(out), windows_(std::make_unique<HostWindows>())
{
    // The callback answers a script line from the plug-in by reading a value back at once, as the
    // last OnScript verb chose. It can fire with no library loaded, hence the check.
    windows_->onScript = [this](const ScriptLine& line) {
        out_ << "  script line: " << (line.isNull ? std::string("(null)") : Quoted(line.text)) << "\n";
        if (!library_) return;
        if (onScript_ == "GetFile") out_ << "    script reads GetFile -> " << Quoted(library_->GetFile()) << "\n";
        if (onScript_ == "GetData") out_ << "    script reads GetData -> " << library_->GetData() << "\n";
    };
}

int ScriptRunner::Run(std::istream& script)
{
    int failures = 0;
    std::string line;
    while (std::getline(script, line)) {
        // getline leaves the carriage return of a CRLF script in place, and it would otherwise
        // become part of the last argument.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!RunLine(line)) ++failures;
    }
    return failures;
}

bool ScriptRunner::CallExport(const std::string& name)
{
    // Has is asked first so that an unknown word is reported here once and does not also land in
    // the plug-in's problem list.
    if (!library_ || !library_->Has(name)) {
        out_ << "  no such export: " << name << "\n";
        return false;
    }
    library_->Command(name);
    return true;
}

bool ScriptRunner::RunLine(const std::string& line)
{
    size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#') return true;
    std::string body = line.substr(start);
    // Only the first space separates, so further spaces belong to the argument: "SetFile  a" with
    // two spaces passes " a".
    size_t space = body.find(' ');
    std::string verb = body.substr(0, space);
    std::string rest = space == std::string::npos ? std::string() : body.substr(space + 1);
    out_ << "> " << body << "\n";

    bool ok = true;
    // Registered verbs win over built-in ones of the same name and run even when no plug-in is
    // loaded. They return nothing, so such a line fails only through new problems.
    if (auto it = verbs_.find(verb); it != verbs_.end()) {
        it->second(*this, rest);
    } else if (verb == "Load") {
        // The assignment destroys the previous library, which unloads it, before the new one is
        // loaded. The new problem list starts empty, so the count of printed problems returns to
        // 0.
        library_ = std::make_unique<PluginLibrary>(rest);
        ok = library_->Load();
        problemsSeen_ = 0;
        if (ok) out_ << "  loaded with " << library_->Exports().size() << " exports\n";
    } else if (!library_) {
        out_ << "  no plug-in loaded\n";
        ok = false;
    } else if (verb == "Unload") {
        // The object stays, with its path, so a later Reload can bring the same DLL back.
        library_->Unload();
    } else if (verb == "Reload") {
        ok = library_->Reload();
    } else if (verb == "Parent") {
        library_->SetParentWindow(rest == "page" ? windows_->Page() : windows_->Top());
    } else if (verb == "SetFile") {
        // The pointer is good only until this line has been run, so a plug-in that needs the text
        // later must copy it.
        library_->SetFile(rest.c_str());
    } else if (verb == "SetPath") {
        library_->SetPath(rest.c_str());
    } else if (verb == "SetData") {
        library_->SetData(static_cast<int32_t>(std::stol(rest)));
    } else if (verb == "Draw") {
        std::istringstream in(rest);
        int32_t v[5] = {};
        // Numbers that are absent stay 0. "Draw 1 10 20 300 200" puts 1 in v[0], which the call
        // below passes last, as first.
        for (int32_t& x : v) in >> x;
        library_->Draw(v[1], v[2], v[3], v[4], v[0]);
    } else if (verb == "GetFile") {
        out_ << "  GetFile -> " << Quoted(library_->GetFile()) << "\n";
    } else if (verb == "GetData") {
        out_ << "  GetData -> " << library_->GetData() << "\n";
    } else if (verb == "GetType") {
        out_ << "  GetType -> " << static_cast<int32_t>(library_->Call("GetType")) << "\n";
    } else if (verb == "GetInfo" || verb == "GetShortInfo" || verb == "Copyright") {
        auto text = reinterpret_cast<const char*>(library_->Call(verb));
        out_ << "  " << verb << " -> " << Quoted(text ? text : "(null)") << "\n";
    } else if (verb == "Pump") {
        HostWindows::Pump(rest.empty() ? 0 : std::stoi(rest));
    } else if (verb == "Echo") {
        out_ << "  " << rest << "\n";
    } else if (verb == "OnScript") {
        onScript_ = rest;
    } else {
        ok = CallExport(verb);
    }
    // Pumping before the report lets problems raised by queued messages count against the line
    // that caused them.
    HostWindows::Pump(0);

    if (library_ && library_->Problems().size() > problemsSeen_) {
        for (size_t i = problemsSeen_; i < library_->Problems().size(); ++i)
            out_ << "  problem: " << library_->Problems()[i] << "\n";
        problemsSeen_ = library_->Problems().size();
        ok = false;
    }
    return ok;
}
