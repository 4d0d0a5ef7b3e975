// The one form lifecycle of both plug-ins: a kept form whose window is gone is freed from the next message
// loop, but never while one of its own messages runs, while a command holds the keeper, or while the form
// says it is busy; unload ends every form at once.
#include "Form.h"
#include "FormKeeper.h"
#include "HostWindows.h"
#include "Module.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace winkit;

namespace {

constexpr UINT kRunInside = WM_APP + 1;

// Writes its name into a shared log when its object is freed or its window receives WM_DESTROY.
class LoggedForm : public Form {
public:
    LoggedForm(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
    ~LoggedForm() override { log_.push_back("freed " + name_); }

    // Runs inside one of the form's own messages.
    std::function<void()> inside;
    bool busy = false;

    bool Busy() const override { return busy || Form::Busy(); }

protected:
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override
    {
        if (msg == kRunInside && inside) {
            inside();
            return 0;
        }
        return Form::HandleMessage(msg, wParam, lParam);
    }
    void OnDestroying() override { log_.push_back("destroyed " + name_); }

private:
    std::string name_;
    std::vector<std::string>& log_;
};

int allFreedCalls = 0;

class FormKeeperTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetModuleInstance(GetModuleHandleA(nullptr));
        allFreedCalls = 0;
        FormKeeper::Instance().OnAllFreed = [] { ++allFreedCalls; };
        parent_ = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(parent_, nullptr);
    }
    void TearDown() override
    {
        FormKeeper::Instance().EndAll();
        FormKeeper::Instance().OnAllFreed = nullptr;
        DestroyWindow(parent_);
    }

    LoggedForm* Make(const std::string& name)
    {
        auto form = std::make_unique<LoggedForm>(name, log_);
        EXPECT_TRUE(form->Create(parent_, RECT{0, 0, 50, 50}, name.c_str()));
        return FormKeeper::Instance().Keep(std::move(form));
    }

    bool Freed(const std::string& name) const
    {
        for (const std::string& line : log_)
            if (line == "freed " + name) return true;
        return false;
    }

    static void Pump(int ms) { HostWindows::Pump(ms); }

    HWND parent_ = nullptr;
    std::vector<std::string> log_;
};

TEST_F(FormKeeperTest, AFormWhoseWindowIsGoneIsFreedFromTheNextMessageLoopAndTheLastOneReportsIt)
{
    LoggedForm* a = Make("a");
    LoggedForm* b = Make("b");
    DestroyWindow(a->Handle());
    EXPECT_FALSE(Freed("a")) << "freed inside DestroyWindow";
    Pump(50);
    EXPECT_TRUE(Freed("a"));
    EXPECT_EQ(allFreedCalls, 0) << "b is still alive";
    EXPECT_FALSE(FormKeeper::Instance().Empty());

    DestroyWindow(b->Handle());
    Pump(50);
    EXPECT_TRUE(Freed("b"));
    EXPECT_TRUE(FormKeeper::Instance().Empty());
    EXPECT_EQ(allFreedCalls, 1);
}

// What keeps a retired form alive through a message loop, and what lets it go afterwards.
TEST_F(FormKeeperTest, NothingFreesAFormThatIsStillInUse)
{
    struct Case {
        const char* what;
        // Destroys the form's window and pumps messages while the form is in use; then ends the use.
        std::function<void(LoggedForm&, std::function<void()> whileInUse)> use;
    };
    const Case cases[] = {
        {"its own message handler destroyed its window",
         [](LoggedForm& f, std::function<void()> whileInUse) {
             f.inside = [&f, whileInUse] {
                 DestroyWindow(f.Handle());
                 whileInUse();
             };
             SendMessageA(f.Handle(), kRunInside, 0, 0);
         }},
        {"a command holds the keeper",
         [](LoggedForm& f, std::function<void()> whileInUse) {
             FormKeeper::Hold hold;
             DestroyWindow(f.Handle());
             whileInUse();
         }},
        {"the form says it is busy (a dialog of it is open)",
         [](LoggedForm& f, std::function<void()> whileInUse) {
             f.busy = true;
             DestroyWindow(f.Handle());
             whileInUse();
             f.busy = false;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log_.clear();
        LoggedForm* form = Make("f");
        bool freedWhileInUse = true;
        c.use(*form, [&] {
            Pump(60);
            freedWhileInUse = Freed("f");
        });
        EXPECT_FALSE(freedWhileInUse);
        Pump(60);
        EXPECT_TRUE(Freed("f"));
    }
}

TEST_F(FormKeeperTest, EndAllDestroysTheWindowsNewestFirstAndFreesEveryFormAtOnce)
{
    Make("old");
    Make("new");
    LoggedForm* gone = Make("gone");
    DestroyWindow(gone->Handle());
    FormKeeper::Instance().EndAll();
    ASSERT_EQ(log_.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(log_.begin(), log_.begin() + 3),
              (std::vector<std::string>{"destroyed gone", "destroyed new", "destroyed old"}));
    for (const char* name : {"gone", "new", "old"}) EXPECT_TRUE(Freed(name)) << name;
    EXPECT_TRUE(FormKeeper::Instance().Empty());
}

} // namespace
