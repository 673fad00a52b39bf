// A C++ automation client of Orvelle's playlist, in a process of its own: through the dual
// interface's vtable (the header widl makes from app/orvelle.idl) and through IDispatch, with
// the type information. Every change shows in the window of the copy at once, and what a user
// does in that window the next call sees.
#include <windows.h>
#include <oleauto.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "automation_fixture.h"
#include "orvelle_h.h"
#include "res/resource.h"
#include "tests/driver/screen_pixels.h"
#include "tests/driver/drops.h"
#include "tests/driver/list_boxes.h"
#include "tests/driver/registry_values.h"
#include "tests/driver/user_steps.h"
#include "tests/driver/wine_paths.h"
#include "tests/support/large_music_tree.h"
#include "tests/support/playlist_bytes.h"
#include "tests/support/test_files.h"
#include "tests/support/text_conversion.h"
#include "tests/win/player_registrations.h"
#include "tests/win/test_player_records.h"
#include "window_user.h"

namespace orvelle::automation_test {
namespace {

using Entries = std::vector<std::string>;
using test::Ansi;
using test::Wide;

// Compared letter for letter with the description that IDispatch hands back while a dialog of the
// window is open, so a change of wording in the application has to be made here too.
constexpr char kBusy[] =
    "Orvelle's window is busy: a message box or file dialog of it is open. Try again once it is closed.";
// The refusal during a folder walk has its own words, so a client can tell work that ends by
// itself from a dialog that waits for the user.
constexpr char kWorking[] =
    "Orvelle's window is busy with work its progress window shows. Try again once it is done.";
// Used both as the program path the started player must report and as the file moved aside to make
// Play fail.
const std::string kPlayer = "C:\\Program Files\\Windows Media Player\\wmplayer.exe";

// A BSTR the test owns.
class Bstr {
 public:
  // A temporary Bstr lives to the end of the full expression, so `Add(Bstr(path).Get(), &index)`
  // has its string for the whole call.
  explicit Bstr(const std::string& text) : text_(::SysAllocString(Wide(text).c_str())) {}
  Bstr() = default;
  // SysFreeString takes null, so an object that was never filled needs no check.
  ~Bstr() { ::SysFreeString(text_); }
  // A copy would hold the same pointer and free the string a second time.
  Bstr(const Bstr&) = delete;
  Bstr& operator=(const Bstr&) = delete;
  BSTR Get() const { return text_; }
  // For out parameters: the callee overwrites the pointer without freeing what it held, so the old
  // string goes first.
  BSTR* Put() {
    ::SysFreeString(text_);
    // If the call then fails without writing, the destructor finds null and not a string already
    // freed.
    text_ = nullptr;
    return &text_;
  }
  // A null BSTR stands for the empty string. The length comes from the BSTR itself, so a null
  // character inside the text does not cut it short.
  std::string Text() const { return text_ ? Ansi(std::wstring(text_, ::SysStringLen(text_))) : ""; }

 private:
  BSTR text_ = nullptr;
};

// Calls a member by its name, with the arguments given last first as IDispatch takes them.
HRESULT CallByName(IDispatch& object, const wchar_t* name, WORD kind, std::vector<VARIANT> arguments,
                   VARIANT* result, EXCEPINFO* exception) {
  // IDispatch works in two steps: the name is turned into a member id, then Invoke is called with
  // that id. An unknown name ends here with the lookup's own error.
  DISPID member = DISPID_UNKNOWN;
  LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
  HRESULT found = object.GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &member);
  if (FAILED(found)) return found;
  // Automation wants the new value of a property put passed as a named argument with this special
  // id; other kinds of call here name no arguments.
  DISPID put = DISPID_PROPERTYPUT;
  // Setting Selected to 7 gives one argument, of which one is named; Item(2) gives one argument
  // and none named; reading Count gives neither.
  DISPPARAMS parameters{arguments.data(), kind == DISPATCH_PROPERTYPUT ? &put : nullptr, UINT(arguments.size()),
                        kind == DISPATCH_PROPERTYPUT ? 1u : 0u};
  UINT argumentError = 0;
  const HRESULT called = object.Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, kind, &parameters, result,
                                       exception, &argumentError);
  // Invoke leaves its arguments to the caller. The vector holds plain copies of the VARIANTs,
  // strings included, so this clearing is the one that frees them; a caller must not clear the
  // same values again.
  for (VARIANT& argument : arguments) ::VariantClear(&argument);
  return called;
}

// Allocates a string that belongs to whoever holds the VARIANT. Passed to CallByName, it is freed
// there after the call.
VARIANT Text(const wchar_t* text) {
  VARIANT value;
  ::VariantInit(&value);
  value.vt = VT_BSTR;
  value.bstrVal = ::SysAllocString(text);
  return value;
}
// VT_I4 is the 32-bit integer type, matching the LONG that the interface's index parameters use.
VARIANT Number(LONG number) {
  VARIANT value;
  ::VariantInit(&value);
  value.vt = VT_I4;
  value.lVal = number;
  return value;
}

// What a failed call through IDispatch tells its client: the method's code and words, and
// where they came from. Through the vtable the same words go in the thread's error
// information, which Wine's COM does not carry between processes; IDispatch hands them back
// in the exception, which every client gets.
struct ErrorSaid {
  // The method's own code when it raised an exception, otherwise what the lookup or Invoke
  // returned, such as an unknown name or a wrong argument count.
  SCODE code = S_OK;
  std::string description;
  std::string source;
};
// Makes the call and turns its outcome into plain strings, so that tests have nothing to free.
// Calling it runs the member again: a test that has already tried the vtable checks the list after
// both attempts.
ErrorSaid ErrorOf(IDispatch& object, const wchar_t* name, WORD kind, std::vector<VARIANT> arguments) {
  VARIANT result;
  ::VariantInit(&result);
  EXCEPINFO exception{};
  // A property put returns no value, so it gets no result to fill in.
  const HRESULT called = CallByName(object, name, kind, std::move(arguments), kind == DISPATCH_PROPERTYPUT ? nullptr : &result, &exception);
  ::VariantClear(&result);
  // Remove(3) on two entries makes Invoke return DISP_E_EXCEPTION, and the code kept is the
  // DISP_E_BADINDEX inside the exception. The strings are copied here, before the caller's duty to
  // free them is met below.
  ErrorSaid said{called == DISP_E_EXCEPTION ? exception.scode : called,
                 exception.bstrDescription ? Ansi(exception.bstrDescription) : "",
                 exception.bstrSource ? Ansi(exception.bstrSource) : ""};
  ::SysFreeString(exception.bstrSource);
  ::SysFreeString(exception.bstrDescription);
  ::SysFreeString(exception.bstrHelpFile);
  return said;
}

class PlaylistClient : public AutomationTest {
 protected:
  void SetUp() override {
    AutomationTest::SetUp();
    // The object is created inside the callback, which ties the returned process to this very
    // creation.
    copy_ = std::make_unique<Process>(
        CopyStartedBy([&] { object_ = CreateObject<IOrvelleApplication>(__uuidof(IOrvelleApplication)); }));
    window_ = ShownMainWindow(*copy_);
    // Window handles are valid across processes, so the test can look at the copy's list box
    // directly, without going through automation.
    list_ = ::GetDlgItem(window_, IDC_PLAYLIST);
    // A second reference to the object, which keeps the copy alive just as the first does. A
    // failure here skips the test body, but TearDown still runs.
    ASSERT_EQ(object_->QueryInterface(IID_IDispatch, dispatch_.Out()), S_OK);
  }
  void TearDown() override {
    // Both references have to go before the end of the copy is awaited, because one held object is
    // enough to keep it running.
    dispatch_.Reset();
    object_.Reset();
    // Null when a test has already seen its copy end, or when SetUp did not get as far as starting
    // one.
    if (copy_) ExpectEndsCleanly(*copy_);
  }

  // Reads the list with one call per entry, so it needs a window that accepts calls; while a
  // dialog is open, use Shown instead.
  Entries Items() const {
    Entries items;
    // Stays at -1 if the count cannot be read, and the loop below then does not run.
    LONG count = -1;
    EXPECT_EQ(object_->get_Count(&count), S_OK);
    for (LONG index = 1; index <= count; ++index) {
      Bstr path;
      EXPECT_EQ(object_->Item(index, path.Put()), S_OK) << "entry " << index;
      items.push_back(path.Text());
    }
    return items;
  }
  // Returns the 1-based place where the entry landed, or -1 if the call failed without writing
  // one.
  LONG AddEntry(const std::string& path) const {
    LONG index = -1;
    EXPECT_EQ(object_->Add(Bstr(path).Get(), &index), S_OK) << path;
    return index;
  }
  // Reads the list box itself, which also works while the copy refuses automation calls.
  Entries Shown() const { return e2e::ListEntries(list_); }
  // The path in the test's folder, which the copy reads and writes as well.
  std::string File(const std::string& name) const { return folder_.File(name); }

  // Each copy starts with its list kept sorted, whatever a copy before it kept (a script's
  // Sorted or Undo may change the choice).
  e2e::NoKeptSettings noKeptSettings_;
  // Declared first and so destroyed last, after the references and the process object are gone.
  test::TemporaryFolder folder_;
  // Held by pointer so that a test that ends the copy itself can drop it and TearDown leaves it
  // alone.
  std::unique_ptr<Process> copy_;
  ComRef<IOrvelleApplication> object_;
  ComRef<IDispatch> dispatch_;  // the same object, as script hosts reach it
  HWND window_ = nullptr;
  HWND list_ = nullptr;
};

TEST_F(PlaylistClient, AddsAtTheSortedPlaceAndTheWindowShowsEveryChange) {
  struct Step {
    const char* path;
    LONG index;  // where it lands
  };
  // After three steps the list is a, b, c. B.MP3 then lands at 2, before b.mp3, and the second
  // b.mp3 at 4, behind the one already there: case does not separate the names, and duplicates are
  // kept.
  const Step steps[] = {{"C:\\Music\\b.mp3", 1}, {"C:\\Music\\a.mp3", 1}, {"C:\\Music\\c.mp3", 3},
                        {"C:\\Music\\B.MP3", 2}, {"C:\\Music\\b.mp3", 4}};
  for (const Step& step : steps) EXPECT_EQ(AddEntry(step.path), step.index) << step.path;
  const Entries all{"C:\\Music\\a.mp3", "C:\\Music\\B.MP3", "C:\\Music\\b.mp3", "C:\\Music\\b.mp3",
                    "C:\\Music\\c.mp3"};
  EXPECT_EQ(Items(), all);
  EXPECT_EQ(Shown(), all);

  // Takes out B.MP3 alone; both entries spelled b.mp3 stay, so removal goes by place and not by
  // name.
  ASSERT_EQ(object_->Remove(2), S_OK);
  const Entries left{"C:\\Music\\a.mp3", "C:\\Music\\b.mp3", "C:\\Music\\b.mp3", "C:\\Music\\c.mp3"};
  EXPECT_EQ(Items(), left);
  EXPECT_EQ(Shown(), left);

  // The selection, 1-based, 0 for none, as the window shows it.
  LONG selected = -1;
  EXPECT_EQ(object_->get_Selected(&selected), S_OK);
  EXPECT_EQ(selected, 0);
  // Last entry, first entry, then none.
  for (LONG index : {4L, 1L, 0L}) {
    ASSERT_EQ(object_->put_Selected(index), S_OK);
    EXPECT_EQ(object_->get_Selected(&selected), S_OK);
    EXPECT_EQ(selected, index);
    // The list box counts from 0 and reports -1 for no selection, so 4 shows as 3 and 0 shows as
    // -1.
    EXPECT_EQ(e2e::ListSelection(list_), index - 1);
  }

  // No question: the script asked.
  ASSERT_EQ(object_->Clear(), S_OK);
  EXPECT_EQ(Items(), Entries{});
  EXPECT_EQ(Shown(), Entries{});
  EXPECT_EQ(MessageBoxOf(copy_->Id()), nullptr);
}

// The enumerator has to work on a snapshot: the list is cleared before the first item is taken,
// yet all three entries still come out.
TEST_F(PlaylistClient, EnumeratesTheEntriesInTheListsOrderAsTheyWereWhenAsked) {
  const Entries entries{"C:\\x\\1.mp3", "C:\\x\\2.mp3", "C:\\x\\3.mp3"};
  for (const std::string& entry : {entries[2], entries[0], entries[1]}) AddEntry(entry);
  ComRef<IUnknown> unknown;
  // _NewEnum hands out a plain IUnknown, as automation expects; the client asks it for the
  // enumerator interface.
  ASSERT_EQ(object_->_NewEnum(unknown.Put()), S_OK);
  ComRef<IEnumVARIANT> walk;
  ASSERT_EQ(unknown->QueryInterface(IID_IEnumVARIANT, walk.Out()), S_OK);
  ASSERT_EQ(object_->Clear(), S_OK);  // the walk goes on over what it was given

  // Takes up to `wanted` items and checks the result code: S_OK when all of them came, S_FALSE
  // when fewer did.
  auto take = [&](ULONG wanted, HRESULT expected) {
    std::vector<VARIANT> items(wanted);
    // Starts at a value no call here can give, so a count left unwritten is noticed in the
    // results; the second loop condition then keeps the reading inside the vector.
    ULONG given = 99;
    EXPECT_EQ(walk->Next(wanted, items.data(), &given), expected);
    Entries texts;
    for (ULONG i = 0; i < given && i < wanted; ++i) {
      EXPECT_EQ(items[i].vt, VT_BSTR);
      if (items[i].vt == VT_BSTR) texts.push_back(Ansi(items[i].bstrVal));
      ::VariantClear(&items[i]);
    }
    return texts;
  };
  EXPECT_EQ(take(2, S_OK), (Entries{entries[0], entries[1]}));
  // Two wanted and one left: the rest is delivered together with S_FALSE.
  EXPECT_EQ(take(2, S_FALSE), (Entries{entries[2]}));
  EXPECT_EQ(take(1, S_FALSE), Entries{});
  ASSERT_EQ(walk->Reset(), S_OK);
  // Back at the start and one skipped, the walk stands before the second entry; the clone is made
  // at that place.
  EXPECT_EQ(walk->Skip(1), S_OK);
  ComRef<IEnumVARIANT> clone;
  ASSERT_EQ(walk->Clone(clone.Put()), S_OK);
  EXPECT_EQ(take(5, S_FALSE), (Entries{entries[1], entries[2]}));
  // The original has just run to its end. The clone still gives the second entry, so the two keep
  // separate positions; `take` refers to `walk` and therefore now uses the clone.
  walk = std::move(clone);
  EXPECT_EQ(take(1, S_OK), (Entries{entries[1]}));
  // One entry is left, fewer than the five to be skipped.
  EXPECT_EQ(walk->Skip(5), S_FALSE);
}

TEST_F(PlaylistClient, SavesOpensAndImportsAsTheMenuCommandsDo) {
  const Entries entries{"C:\\Music\\one.mp3", "C:\\Music\\two.mp3"};
  for (const std::string& entry : entries) AddEntry(entry);
  const std::string saved = File("mp3.txt");
  ASSERT_EQ(object_->Save(Bstr(saved).Get()), S_OK);
  EXPECT_EQ(test::ReadBytes(saved), test::TextPlaylistBytes(entries));
  // Starts at 0, the value for no selection, so the 2 expected below must come from the call.
  LONG selected = 0;
  EXPECT_EQ(object_->get_Selected(&selected), S_OK);
  EXPECT_EQ(selected, 2) << "saving selects the last entry, as the menu command does";

  // Emptied first, so the entries found after Open can only have come from the file.
  ASSERT_EQ(object_->Clear(), S_OK);
  ASSERT_EQ(object_->Open(Bstr(saved).Get()), S_OK);
  EXPECT_EQ(Items(), entries);

  const std::string playlist = File("mix.m3u");
  // Lines that begin with # are no entries. The two paths are out of order on purpose: import has
  // to place each one among the entries already there.
  test::WriteBytes(playlist, "#EXTM3U\r\n#EXTINF:1,Zero\r\nC:\\Music\\zero.mp3\r\nC:\\Music\\alpha.mp3\r\n");
  ASSERT_EQ(object_->Import(Bstr(playlist).Get()), S_OK);
  const Entries all{"C:\\Music\\alpha.mp3", "C:\\Music\\one.mp3", "C:\\Music\\two.mp3", "C:\\Music\\zero.mp3"};
  EXPECT_EQ(Items(), all);
  EXPECT_EQ(Shown(), all);
}

// A file that cannot be read or written: the error says what the window's message says, and
// nothing changes.
TEST_F(PlaylistClient, AFailedFileCommandSaysWhatTheWindowSaysAndChangesNothing) {
  AddEntry("C:\\Music\\kept.mp3");
  const std::string missing = File("missing.txt");
  // The folder is missing here, not just the file, which is why Save is expected to report
  // ERROR_PATH_NOT_FOUND where the other two report ERROR_FILE_NOT_FOUND.
  const std::string unsaved = File("gone\\mp3.txt");
  struct Case {
    const char* name;
    // A pointer to the interface method, so that one loop can call three commands through the
    // vtable. The calling convention is part of the type and has to match the interface's.
    HRESULT (STDMETHODCALLTYPE IOrvelleApplication::*command)(BSTR);
    std::string path;
    DWORD error;
    bool saving;
  };
  const Case cases[] = {
      {"Open", &IOrvelleApplication::Open, missing, ERROR_FILE_NOT_FOUND, false},
      {"Import", &IOrvelleApplication::Import, File("missing.m3u"), ERROR_FILE_NOT_FOUND, false},
      {"Save", &IOrvelleApplication::Save, unsaved, ERROR_PATH_NOT_FOUND, true},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(((*object_.Get()).*test.command)(Bstr(test.path).Get()), HRESULT_FROM_WIN32(test.error))
        << test.name;
    // The same command a second time, now by name, because the words of the error are read from
    // the IDispatch exception.
    const ErrorSaid said = ErrorOf(*dispatch_.Get(), Wide(test.name).c_str(), DISPATCH_METHOD,
                                   {Text(Wide(test.path).c_str())});
    EXPECT_EQ(said.code, HRESULT_FROM_WIN32(test.error)) << test.name;
    const std::string reason = test::ShownReason(test.error);
    EXPECT_EQ(said.description, test.saving ? e2e::NotSavedMessage(test.path, reason)
                                            : e2e::CouldNotOpenMessage(test.path, reason))
        << test.name;
    EXPECT_EQ(said.source, "Orvelle") << test.name;
    EXPECT_EQ(Items(), Entries{"C:\\Music\\kept.mp3"}) << test.name;
  }
  EXPECT_FALSE(test::FileExists(unsaved));
  EXPECT_EQ(MessageBoxOf(copy_->Id()), nullptr) << "the window showed a message too";
}

TEST_F(PlaylistClient, AnIndexThatNamesNoEntryIsRefusedAndChangesNothing) {
  for (const char* entry : {"C:\\a.mp3", "C:\\b.mp3"}) AddEntry(entry);
  // Selects the first entry so that a refused call that moved the selection would show: the list
  // box must still report 0 after each one.
  ASSERT_EQ(object_->put_Selected(1), S_OK);
  struct Call {
    const char* name;
    LONG index;
    // The lambdas below capture nothing, so they convert to plain function pointers and fit in the
    // table.
    HRESULT (*call)(IOrvelleApplication& object, LONG index);
    WORD kind;  // the same call through IDispatch
  };
  // With two entries, 0 and 3 lie just outside the valid 1 to 2. Selected is tried with -1 and 7
  // instead, because 0 is valid there and means no selection.
  const Call calls[] = {
      {"Item", 0, [](IOrvelleApplication& o, LONG i) { Bstr path; return o.Item(i, path.Put()); }, DISPATCH_METHOD},
      {"Item", 3, [](IOrvelleApplication& o, LONG i) { Bstr path; return o.Item(i, path.Put()); }, DISPATCH_METHOD},
      {"Remove", -1, [](IOrvelleApplication& o, LONG i) { return o.Remove(i); }, DISPATCH_METHOD},
      {"Remove", 3, [](IOrvelleApplication& o, LONG i) { return o.Remove(i); }, DISPATCH_METHOD},
      {"Selected", 7, [](IOrvelleApplication& o, LONG i) { return o.put_Selected(i); }, DISPATCH_PROPERTYPUT},
      {"Selected", -1, [](IOrvelleApplication& o, LONG i) { return o.put_Selected(i); }, DISPATCH_PROPERTYPUT},
      {"Play", 0, [](IOrvelleApplication& o, LONG i) { return o.Play(i); }, DISPATCH_METHOD},
  };
  for (const Call& call : calls) {
    // The vtable call returns the code directly; through IDispatch the same code arrives inside
    // the exception.
    EXPECT_EQ(call.call(*object_.Get(), call.index), DISP_E_BADINDEX) << call.name << " " << call.index;
    const ErrorSaid said = ErrorOf(*dispatch_.Get(), Wide(call.name).c_str(), call.kind, {Number(call.index)});
    EXPECT_EQ(said.code, DISP_E_BADINDEX) << call.name;
    EXPECT_EQ(said.description, "There is no entry " + std::to_string(call.index) + ": the list holds 2 entries.")
        << call.name;
    EXPECT_EQ(Items(), (Entries{"C:\\a.mp3", "C:\\b.mp3"})) << call.name;
    EXPECT_EQ(e2e::ListSelection(list_), 0) << call.name;
  }
  // In an empty list even 1 names no entry, and the message has a form of its own.
  ASSERT_EQ(object_->Clear(), S_OK);
  Bstr path;
  EXPECT_EQ(object_->Item(1, path.Put()), DISP_E_BADINDEX);
  EXPECT_EQ(ErrorOf(*dispatch_.Get(), L"Item", DISPATCH_METHOD, {Number(1)}).description,
            "There is no entry 1: the list is empty.");
}

// The window's list box answers a length no text can have for the second entry, as the probe
// makes it (Wine's never does): reading that entry throws inside the copy, in the call.
TEST_F(PlaylistClient, ACallThatAnErrorInsideTheCopyStopsIsTheClientsErrorAndTheCopyGoesOn) {
  if (!e2e::kMisstatedLengthFails) GTEST_SKIP() << "a 64-bit copy has room for the misstated entry";
  for (const char* entry : {"C:\\a.mp3", "C:\\b.mp3"}) AddEntry(entry);
  e2e::MisstateTextLength(list_, 1);
  Bstr path;
  EXPECT_EQ(object_->Item(2, path.Put()), E_UNEXPECTED);
  EXPECT_EQ(path.Get(), nullptr);
  const ErrorSaid said = ErrorOf(*dispatch_.Get(), L"Item", DISPATCH_METHOD, {Number(2)});
  EXPECT_EQ(said.code, E_UNEXPECTED);
  EXPECT_EQ(said.description, "An unexpected error inside Orvelle stopped it.");
  EXPECT_EQ(said.source, "Orvelle");
  // The copy answers on, with the list as it was.
  LONG count = 0;
  EXPECT_EQ(object_->get_Count(&count), S_OK);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(object_->Item(1, path.Put()), S_OK);
  EXPECT_EQ(path.Text(), "C:\\a.mp3");
  EXPECT_EQ(MessageBoxOf(copy_->Id()), nullptr) << "the window showed a message too";
}

TEST_F(PlaylistClient, VisibleShowsAndHidesTheWindow) {
  VARIANT_BOOL visible = VARIANT_FALSE;
  EXPECT_EQ(object_->get_Visible(&visible), S_OK);
  EXPECT_EQ(visible, VARIANT_TRUE);
  // Ends with the window hidden, so that TearDown also covers a hidden copy going away.
  for (VARIANT_BOOL wanted : {VARIANT_FALSE, VARIANT_TRUE, VARIANT_FALSE}) {
    ASSERT_EQ(object_->put_Visible(wanted), S_OK);
    EXPECT_EQ(object_->get_Visible(&visible), S_OK);
    EXPECT_EQ(visible, wanted);
    // VARIANT_TRUE is -1 and the Win32 TRUE is 1, so both sides are reduced to bool before they
    // are compared.
    EXPECT_EQ(::IsWindowVisible(window_) != FALSE, wanted == VARIANT_TRUE);
  }
  EXPECT_TRUE(copy_->IsRunning()) << "hidden while the object is held, the copy runs on";
  // Released with the window hidden, the copy ends (TearDown).
}

// A copy that a client starts comes up where the user's window last stood, maximised as it
// was; once the client hides it, it stays hidden, and it keeps its place when it ends hidden.
class CopysPlace : public AutomationTest {
 protected:
  void TearDown() override { e2e::DeleteRegistryValue(HKEY_CURRENT_USER, kSettingsKey, "Window"); }
  const std::string kSettingsKey = "Software\\Orvelle";
};

TEST_F(CopysPlace, ComesUpWhereTheWindowLastStoodAndStaysHiddenOnceHidden) {
  const std::string kept = "140 90 1040 790 1";
  e2e::SetRegistryText(HKEY_CURRENT_USER, kSettingsKey, "Window", kept);
  ComRef<IOrvelleApplication> object;
  Process copy = CopyStartedBy([&] { object = CreateObject<IOrvelleApplication>(__uuidof(IOrvelleApplication)); });
  HWND window = ShownMainWindow(copy);
  e2e::WaitUntilIdle(copy.Id(), window);
  EXPECT_TRUE(e2e::WaitFor("the window to be maximised", [&] { return ::IsZoomed(window) != FALSE; }));
  // Read at the start; what is there once the copy has ended, the copy wrote.
  e2e::DeleteRegistryValue(HKEY_CURRENT_USER, kSettingsKey, "Window");
  ASSERT_EQ(object->put_Visible(VARIANT_FALSE), S_OK);
  LONG index = 0;
  ASSERT_EQ(object->Add(Bstr("C:\\a.mp3").Get(), &index), S_OK);  // a call after the hiding
  EXPECT_FALSE(::IsWindowVisible(window));
  object.Reset();
  ExpectEndsCleanly(copy);
  // Kept again as it was: its place before it was maximised, and maximised, now with the DPI
  // its size is in.
  e2e::ScreenDc screen;
  EXPECT_EQ(e2e::RegistryText(HKEY_CURRENT_USER, kSettingsKey, "Window"),
            kept + " " + std::to_string(::GetDeviceCaps(screen.Get(), LOGPIXELSX)));
}

// While a message box or a file dialog of the window is open, every call is refused and
// changes nothing; once it has closed, the next call sees what the user did.
TEST_F(PlaylistClient, RefusesCallsWhileTheWindowAsksAndSeesWhatTheUserDid) {
  AddEntry("C:\\Music\\first.mp3");
  // Tries reading, adding and hiding, and then looks at the window and the list box directly,
  // since Items would be refused as well.
  auto expectRefused = [&](const char* while_) {
    LONG count = -1;
    EXPECT_EQ(object_->get_Count(&count), HRESULT_FROM_WIN32(ERROR_BUSY)) << while_;
    const ErrorSaid said = ErrorOf(*dispatch_.Get(), L"Count", DISPATCH_PROPERTYGET, {});
    EXPECT_EQ(said.code, HRESULT_FROM_WIN32(ERROR_BUSY)) << while_;
    EXPECT_EQ(said.description, kBusy) << while_;
    LONG index = -1;
    EXPECT_EQ(object_->Add(Bstr("C:\\Music\\refused.mp3").Get(), &index), HRESULT_FROM_WIN32(ERROR_BUSY))
        << while_;
    EXPECT_EQ(object_->put_Visible(VARIANT_FALSE), HRESULT_FROM_WIN32(ERROR_BUSY)) << while_;
    EXPECT_TRUE(::IsWindowVisible(window_)) << while_;
    EXPECT_EQ(Shown(), Entries{"C:\\Music\\first.mp3"}) << while_;
  };

  // The user browses for an MP3: while the file dialog is open, nothing gets through.
  const HWND dialog = BrowseForMp3(*copy_, window_);
  expectRefused("a file dialog is open");
  ChooseInFileDialog(dialog, "C:\\Music\\chosen.mp3");
  // The copy handles the choice in its own time. Waiting on the list box makes sure the entry is
  // in before automation is asked for it.
  EXPECT_TRUE(WaitUntil([&] { return Shown().size() == 2; }));
  EXPECT_EQ(Items(), (Entries{"C:\\Music\\chosen.mp3", "C:\\Music\\first.mp3"}));

  // The user asks to clear the list: while the question is open, nothing gets through.
  ::PostMessageW(window_, WM_COMMAND, MAKEWPARAM(IDC_CLEAR_LIST, BN_CLICKED), LPARAM(::GetDlgItem(window_, IDC_CLEAR_LIST)));
  HWND box = nullptr;
  // The condition also stores the box it finds, for the answer below. The command was posted, not
  // sent, so the question appears some time later and does not block the test.
  ASSERT_TRUE(WaitUntil([&] { return (box = MessageBoxOf(copy_->Id())) != nullptr; })) << "no question";
  LONG count = -1;
  EXPECT_EQ(object_->get_Count(&count), HRESULT_FROM_WIN32(ERROR_BUSY));
  EXPECT_EQ(Shown().size(), 2u);
  AnswerYes(box);
  // Until the box is gone a call could still be refused as busy.
  ASSERT_TRUE(WaitUntil([&] { return !::IsWindow(box); }));
  EXPECT_EQ(Items(), Entries{});
}

// While the window walks a folder dropped on it, the calls that would change the list are
// refused with words of their own and change nothing; reading the list goes on; once the
// walk has ended and its tracks are in, the calls get through again.
TEST_F(PlaylistClient, RefusesChangingCallsWhileTheWindowWalksADrop) {
  AddEntry("C:\\Music\\first.mp3");
  // The tree has to be large enough for the walk to outlast the calls below; if it ended sooner,
  // Add would succeed and the test would fail.
  const test::LargeMusicTree tree(folder_.WidePath() + L"\\Collection", 400, 60);
  ASSERT_EQ(e2e::DropFiles(list_, {test::Utf8(tree.Top())}), window_);

  const HRESULT busy = HRESULT_FROM_WIN32(ERROR_BUSY);
  const Bstr song("C:\\Music\\refused.mp3");
  LONG index = -1;
  EXPECT_EQ(object_->Add(song.Get(), &index), busy);
  EXPECT_EQ(object_->Remove(1), busy);
  // The path names no playlist, yet the expected answer is busy and not a file error: the refusal
  // comes before the file matters.
  EXPECT_EQ(object_->Open(song.Get()), busy);
  EXPECT_EQ(object_->Import(song.Get()), busy);
  const ErrorSaid said = ErrorOf(*dispatch_.Get(), L"Clear", DISPATCH_METHOD, {});
  EXPECT_EQ(said.code, busy);
  EXPECT_EQ(said.description, kWorking);
  LONG count = -1;
  EXPECT_EQ(object_->get_Count(&count), S_OK) << "reading the list is refused";
  // Still the one entry from before: the tracks found so far are not in the list while the walk
  // goes on.
  EXPECT_EQ(count, 1);
  EXPECT_EQ(Items(), Entries{"C:\\Music\\first.mp3"});

  // Allows 60 seconds where other waits take 15. The expected count is first.mp3 plus each track
  // of the tree.
  EXPECT_TRUE(WaitUntil([&] { return object_->get_Count(&count) == S_OK && count == 1 + tree.Tracks(); },
                        Milliseconds(60000)))
      << count;
  EXPECT_EQ(object_->Add(song.Get(), &index), S_OK);
  EXPECT_EQ(object_->get_Count(&count), S_OK);
  EXPECT_EQ(count, 2 + tree.Tracks());
}

// The copy ends once its last object goes, also while its window walks a drop: the walk is
// stopped and waited for, and the copy ends as it always does.
TEST_F(PlaylistClient, TheLastObjectGoingDuringAWalkEndsTheCopy) {
  const test::LargeMusicTree tree(folder_.WidePath() + L"\\Collection", 400, 60);
  ASSERT_EQ(e2e::DropFiles(list_, {test::Utf8(tree.Top())}), window_);
  // The refusal proves that the walk is still under way when the references are released; without
  // it the test could pass with nothing to stop.
  ASSERT_EQ(object_->Clear(), HRESULT_FROM_WIN32(ERROR_BUSY)) << "the walk is over already";
  dispatch_.Reset();
  object_.Reset();
  ExpectEndsCleanly(*copy_);
  // The end has been checked, so TearDown must not wait for this copy again.
  copy_.reset();
}

// Each created object gets a process and window of its own, so adding to or clearing one list
// leaves the other as it was, and releasing one object ends only its copy.
TEST_F(PlaylistClient, TwoObjectsInTwoCopiesKeepTheirOwnLists) {
  ComRef<IOrvelleApplication> other;
  Process otherCopy =
      CopyStartedBy([&] { other = CreateObject<IOrvelleApplication>(__uuidof(IOrvelleApplication)); });
  const HWND otherList = ::GetDlgItem(ShownMainWindow(otherCopy), IDC_PLAYLIST);
  AddEntry("C:\\Mine\\one.mp3");
  LONG index = 0;
  ASSERT_EQ(other->Add(Bstr("C:\\Theirs\\two.mp3").Get(), &index), S_OK);
  ASSERT_EQ(other->Add(Bstr("C:\\Theirs\\three.mp3").Get(), &index), S_OK);
  EXPECT_EQ(Items(), Entries{"C:\\Mine\\one.mp3"});
  EXPECT_EQ(Shown(), Entries{"C:\\Mine\\one.mp3"});
  EXPECT_EQ(e2e::ListEntries(otherList), (Entries{"C:\\Theirs\\three.mp3", "C:\\Theirs\\two.mp3"}));
  ASSERT_EQ(other->Clear(), S_OK);
  EXPECT_EQ(Items(), Entries{"C:\\Mine\\one.mp3"});
  other.Reset();
  ExpectEndsCleanly(otherCopy);
  EXPECT_TRUE(copy_->IsRunning());
}

// --- Through IDispatch, as script hosts call ----------------------------------------------

// Each change a script makes is a step: undone, the list is as it was before it, in the window
// too; redone, as it was after. With nothing to undo or redo, the call fails and says so.
TEST_F(PlaylistClient, UndoAndRedoTakeEveryChangeOfTheScriptBackAndForth) {
  const auto can = [&](bool redo) {
    VARIANT_BOOL answer = VARIANT_TRUE;
    EXPECT_EQ(redo ? object_->get_CanRedo(&answer) : object_->get_CanUndo(&answer), S_OK);
    return answer != VARIANT_FALSE;
  };
  EXPECT_FALSE(can(false));
  EXPECT_FALSE(can(true));
  struct Refusal {
    const wchar_t* member;
    const char* said;
  };
  for (const Refusal& refusal : {Refusal{L"Undo", "There is nothing to undo."}, Refusal{L"Redo", "There is nothing to redo."}}) {
    const ErrorSaid said = ErrorOf(*dispatch_.Get(), refusal.member, DISPATCH_METHOD, {});
    EXPECT_EQ(said.code, HRESULT_FROM_WIN32(ERROR_INVALID_OPERATION)) << Ansi(refusal.member);
    EXPECT_EQ(said.description, refusal.said);
  }

  struct Change {
    const char* what;
    std::function<HRESULT()> make;
  };
  LONG added = 0;
  const Change changes[] = {
      {"Add", [&] { return object_->Add(Bstr("C:\\Music\\c.mp3").Get(), &added); }},
      {"Add before it", [&] { return object_->Add(Bstr("C:\\Music\\a.mp3").Get(), &added); }},
      {"Add between", [&] { return object_->Add(Bstr("C:\\Music\\b.mp3").Get(), &added); }},
      {"Select", [&] { return object_->put_Selected(2); }},  // no step: the next keeps it
      {"Remove", [&] { return object_->Remove(1); }},
      {"Own order", [&] { return object_->put_Sorted(VARIANT_FALSE); }},  // no entry moves
      {"Insert", [&] { return object_->Insert(1, Bstr("C:\\Music\\z.mp3").Get()); }},
      {"Move", [&] { return object_->Move(1, 3); }},
      {"Sort", [&] { return object_->Sort(); }},
      {"Clear", [&] { return object_->Clear(); }},
  };
  struct State {
    Entries items;
    LONG selected;
  };
  const auto state = [&] {
    LONG selected = -1;
    EXPECT_EQ(object_->get_Selected(&selected), S_OK);
    return State{Items(), selected};
  };
  std::vector<State> states{state()};
  for (const Change& change : changes) {
    ASSERT_EQ(change.make(), S_OK) << change.what;
    states.push_back(state());
  }
  // Select and Own order changed no entry: they are no steps. Undone, each step gives the list
  // as the one before it left it, with the selection it had when it began.
  const auto expect = [&](size_t index) {
    const State now = state();
    EXPECT_EQ(now.items, states[index].items);
    EXPECT_EQ(now.selected, states[index].selected);
    EXPECT_EQ(Shown(), states[index].items);
  };
  const auto walk = [&](bool redo, std::vector<size_t> through) {
    for (size_t index : through) {
      SCOPED_TRACE(std::string(redo ? "redone" : "undone") + " to the list after change " + std::to_string(index));
      ASSERT_TRUE(can(redo));
      ASSERT_EQ(redo ? object_->Redo() : object_->Undo(), S_OK);
      expect(index);
    }
    EXPECT_FALSE(can(redo));
  };
  walk(false, {9, 8, 7, 6, 4, 2, 1, 0});
  VARIANT_BOOL sorted = VARIANT_FALSE;
  EXPECT_EQ(object_->get_Sorted(&sorted), S_OK);
  EXPECT_NE(sorted, VARIANT_FALSE) << "the list before the first step was kept sorted";
  walk(true, {1, 2, 3, 5, 7, 8, 9, 10});
  // A new change after an undo leaves nothing to redo.
  ASSERT_EQ(object_->Undo(), S_OK);
  EXPECT_TRUE(can(true));
  AddEntry("C:\\Music\\new.mp3");
  EXPECT_FALSE(can(true));
  EXPECT_EQ(MessageBoxOf(copy_->Id()), nullptr);
}

TEST_F(PlaylistClient, IDispatchNamesAndCallsEveryMember) {
  IDispatch* const dispatch = dispatch_.Get();
  struct Named {
    const wchar_t* name;
    DISPID id;
  };
  const Named members[] = {{L"Count", 1},  {L"item", DISPID_VALUE}, {L"_NewEnum", DISPID_NEWENUM},
                           {L"Add", 2},    {L"REMOVE", 3},          {L"Clear", 4},
                           {L"Open", 5},   {L"Save", 6},            {L"Import", 7},
                           {L"Selected", 8}, {L"Play", 9},          {L"Visible", 10},
                           // The list's order, after every earlier member.
                           {L"Sorted", 18},  {L"Move", 19},         {L"Sort", 20},
                           {L"Shuffle", 21}, {L"Insert", 22},
                           // Undo and Redo, after the tracks' members.
                           {L"Undo", 40},    {L"Redo", 41},         {L"CanUndo", 42},
                           {L"CanRedo", 43}};
  for (const Named& member : members) {
    LPOLESTR names[] = {const_cast<LPOLESTR>(member.name)};
    DISPID id = 1234;
    EXPECT_EQ(dispatch->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id), S_OK) << Ansi(member.name);
    EXPECT_EQ(id, member.id) << Ansi(member.name);
  }

  VARIANT result;
  ::VariantInit(&result);
  for (const wchar_t* path : {L"C:\\d\\b.mp3", L"C:\\d\\a.mp3"})
    ASSERT_EQ(CallByName(*dispatch, L"Add", DISPATCH_METHOD, {Text(path)}, &result, nullptr), S_OK);
  EXPECT_EQ(result.vt, VT_I4);
  EXPECT_EQ(result.lVal, 1) << "a.mp3 lands first";
  ::VariantClear(&result);
  ASSERT_EQ(CallByName(*dispatch, L"Count", DISPATCH_PROPERTYGET, {}, &result, nullptr), S_OK);
  EXPECT_EQ(result.vt, VT_I4);
  EXPECT_EQ(result.lVal, 2);
  ASSERT_EQ(CallByName(*dispatch, L"Item", DISPATCH_METHOD | DISPATCH_PROPERTYGET, {Number(2)}, &result,
                       nullptr),
            S_OK);
  ASSERT_EQ(result.vt, VT_BSTR);
  EXPECT_EQ(Ansi(result.bstrVal), "C:\\d\\b.mp3");
  ::VariantClear(&result);
  // A number as text is taken as the number, as script hosts pass it.
  ASSERT_EQ(CallByName(*dispatch, L"Selected", DISPATCH_PROPERTYPUT, {Text(L"2")}, nullptr, nullptr), S_OK);
  EXPECT_EQ(e2e::ListSelection(list_), 1);

  EXCEPINFO exception{};
  EXPECT_EQ(CallByName(*dispatch, L"Remove", DISPATCH_METHOD, {Number(9)}, &result, &exception),
            DISP_E_EXCEPTION);
  EXPECT_EQ(exception.scode, DISP_E_BADINDEX);
  ::SysFreeString(exception.bstrSource);
  ::SysFreeString(exception.bstrDescription);
  ::SysFreeString(exception.bstrHelpFile);
  EXPECT_EQ(CallByName(*dispatch, L"Play", DISPATCH_METHOD, {}, &result, nullptr), DISP_E_BADPARAMCOUNT);
  EXPECT_EQ(Items(), (Entries{"C:\\d\\a.mp3", "C:\\d\\b.mp3"}));
}

TEST_F(PlaylistClient, TypeInformationDescribesTheDualInterfaceOfTheRegisteredLibrary) {
  UINT count = 0;
  ASSERT_EQ(object_->GetTypeInfoCount(&count), S_OK);
  EXPECT_EQ(count, 1u);
  ComRef<ITypeInfo> type;
  ASSERT_EQ(object_->GetTypeInfo(0, LOCALE_USER_DEFAULT, type.Put()), S_OK);
  TYPEATTR* attributes = nullptr;
  ASSERT_EQ(type->GetTypeAttr(&attributes), S_OK);
  EXPECT_EQ(GuidText(attributes->guid), GuidText(kOrvelleInterface));
  EXPECT_EQ(attributes->typekind, TKIND_DISPATCH);
  EXPECT_TRUE(attributes->wTypeFlags & TYPEFLAG_FDUAL);
  std::set<std::string> names;
  for (UINT index = 0; index < attributes->cFuncs; ++index) {
    FUNCDESC* function = nullptr;
    ASSERT_EQ(type->GetFuncDesc(index, &function), S_OK);
    Bstr name;
    if (SUCCEEDED(type->GetDocumentation(function->memid, name.Put(), nullptr, nullptr, nullptr)))
      names.insert(name.Text());
    type->ReleaseFuncDesc(function);
  }
  type->ReleaseTypeAttr(attributes);
  for (const char* member : {"Count", "Item", "_NewEnum", "Add", "Remove", "Clear", "Open", "Save", "Import",
                             "Selected", "Play", "Visible", "Sorted", "Move", "Sort", "Shuffle", "Insert"})
    EXPECT_TRUE(names.count(member)) << member;

  ComRef<ITypeLib> library;
  UINT at = 0;
  ASSERT_EQ(type->GetContainingTypeLib(library.Put(), &at), S_OK);
  TLIBATTR* libraryAttributes = nullptr;
  ASSERT_EQ(library->GetLibAttr(&libraryAttributes), S_OK);
  EXPECT_EQ(GuidText(libraryAttributes->guid), GuidText(kOrvelleLibrary));
  library->ReleaseTLibAttr(libraryAttributes);
  // It vouches for the error information of its interface's methods.
  ComRef<ISupportErrorInfo> errors;
  ASSERT_EQ(object_->QueryInterface(IID_ISupportErrorInfo, errors.Out()), S_OK);
  EXPECT_EQ(errors->InterfaceSupportsErrorInfo(kOrvelleInterface), S_OK);
  EXPECT_EQ(errors->InterfaceSupportsErrorInfo(IID_IPersist), S_FALSE);

  // The library registered for the class is the same one.
  ComRef<ITypeLib> registered;
  ASSERT_EQ(::LoadRegTypeLib(kOrvelleLibrary, 1, 0, 0, registered.Put()), S_OK);
  ComRef<ITypeInfo> again;
  EXPECT_EQ(registered->GetTypeInfoOfGuid(kOrvelleInterface, again.Put()), S_OK);
}

// --- Playing, with the test player at the player's path ------------------------------------

class PlayingClient : public PlaylistClient {
 protected:
  // The player is put in place once for the whole suite, not for each test.
  static void SetUpTestSuite() {
    player_ = std::make_unique<test::InstalledTestPlayer>(e2e::WinePathOfUnixPath(TEST_PLAYER_UNIX_PATH));
  }
  static void TearDownTestSuite() { player_.reset(); }
  static std::unique_ptr<test::InstalledTestPlayer> player_;
};
std::unique_ptr<test::InstalledTestPlayer> PlayingClient::player_;

TEST_F(PlayingClient, PlayStartsThePlayerWithThatEntryAsTheButtonDoes) {
  ASSERT_TRUE(player_->Installed()) << "cannot put the test player at " << kPlayer;
  test::TakePlayerStarts(0, player_->Folder(), 0);
  for (const char* entry : {"C:\\Music\\first.mp3", "C:\\My Music\\second & last.mp3"}) AddEntry(entry);
  for (LONG index : {2L, 1L}) {
    ASSERT_EQ(object_->Play(index), S_OK);
    const auto starts = test::TakePlayerStarts(1, player_->Folder());
    ASSERT_EQ(starts.size(), 1u) << "the player did not start for entry " << index;
    EXPECT_EQ(starts[0].crt, (std::vector<std::wstring>{Wide(kPlayer), Wide(Items()[size_t(index - 1)])}));
  }
  LONG selected = -1;
  EXPECT_EQ(object_->get_Selected(&selected), S_OK);
  EXPECT_EQ(selected, 0) << "playing selects nothing";

  const auto [played, said] = [&] {
    const test::PlayerMovedAside aside;
    const HRESULT result = object_->Play(1);
    return std::make_pair(result, ErrorOf(*dispatch_.Get(), L"Play", DISPATCH_METHOD, {Number(1)}));
  }();
  EXPECT_EQ(played, HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND));
  EXPECT_EQ(said.code, HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND));
  // With no player anywhere and no program for .mp3 files in the prefix.
  EXPECT_EQ(said.description,
            "The player could not be started.\n\nWindows Media Player is not on this computer, and "
            "no program is chosen in Windows to play files of this kind.");
  EXPECT_EQ(MessageBoxOf(copy_->Id()), nullptr) << "the window showed a message too";
}

// With "Play in Windows Media Player" unchecked by the user (kept before the copy starts),
// Play and PlayAll go to the program chosen for the type, as the window's commands do; under
// Wine the shell reads the machine's associations only, so the test registers its handler there.
class PlayingWithTheTypesProgram : public PlayingClient {
 protected:
  void SetUp() override {
    e2e::SetRegistryText(HKEY_CURRENT_USER, "Software\\Orvelle", "PlayInMediaPlayer", "0");
    PlayingClient::SetUp();
  }
  e2e::NoKeptSettings noKeptSettings_;
};

TEST_F(PlayingWithTheTypesProgram, PlayAndPlayAllFollowTheUsersChoice) {
  ASSERT_TRUE(player_->Installed()) << "cannot put the test player at " << kPlayer;
  test::TakePlayerStarts(0, player_->Folder(), 0);
  const std::string handlers = File("handlers");
  ASSERT_TRUE(::CreateDirectoryA(handlers.c_str(), nullptr));
  const std::string handler = handlers + "\\chosen handler.exe";
  ASSERT_TRUE(::CopyFileA(e2e::WinePathOfUnixPath(TEST_PLAYER_UNIX_PATH).c_str(), handler.c_str(), FALSE));
  const std::wstring command = L"\"" + Wide(handler) + L"\" /play \"%1\"";
  const test::RegisteredHandler mp3(L".mp3", command);
  const test::RegisteredHandler m3u8(L".m3u8", command);
  const std::string song = File("a song.mp3");
  test::WriteBytes(song, "");
  AddEntry(song);

  ASSERT_EQ(object_->Play(1), S_OK);
  auto starts = test::TakePlayerStarts(1, handlers);
  ASSERT_EQ(starts.size(), 1u) << "the type's program did not start";
  EXPECT_EQ(starts[0].crt, (std::vector<std::wstring>{Wide(handler), L"/play", Wide(song)}));

  ASSERT_EQ(object_->PlayAll(0), S_OK);
  starts = test::TakePlayerStarts(1, handlers);
  ASSERT_EQ(starts.size(), 1u) << "the type's program did not start for PlayAll";
  ASSERT_EQ(starts[0].crt.size(), 3u);
  EXPECT_EQ(test::ReadBytes(starts[0].crt[2]), "#EXTM3U\r\n" + song + "\r\n");
  EXPECT_TRUE(test::TakePlayerStarts(1, player_->Folder(), 500).empty()) << "Windows Media Player played";
  EXPECT_EQ(MessageBoxOf(copy_->Id()), nullptr);
}

}  // namespace
}  // namespace orvelle::automation_test
