// Times the playlist's operations in the real, visible main window against baselines
// measured in the same run of the same process, and prints one table of medians, ratios,
// peak working sets and the targets they meet.
//
//   orvelle_bench [--runs N] [--sizes N,N...] [--scale N] [--smoke]
//   orvelle_bench --memory WORKLOAD ENTRIES ORDER FOLDER   (how the benchmark measures one
//                                                           workload's peak working set)
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cwctype>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "baselines.h"
#include "bench_data.h"
#include "win32/registry_text.h"
#include "win32/unique_handle.h"
#include "win32/unique_process_information.h"
#include "framework/win_app.h"
#include "platform/file_io.h"
#include "playlist/lines.h"
#include "platform/folder_walk.h"
#include "platform/m3u_import.h"
#include "platform/text_conversion.h"
#include "playlist/file_kinds.h"
#include "tests/support/folder_listing.h"
#include "tests/support/large_music_tree.h"
#include "tests/support/test_files.h"
#include "tests/support/text_conversion.h"
#include "window/main/orvelle_dlg.h"
#include "window/list/playlist_box.h"
#include "window/commands/list_commands.h"
#include "window/commands/playlist_files.h"
#include "window/main/user_messages.h"

namespace bench {
namespace {

using orvelle::PlaylistBox;
using orvelle::test::Ansi;
using orvelle::test::Wide;

const char* const kOrders[] = {"random", "sorted", "reverse"};

// Where every file of the benchmark is, from its folder alone, so that a second process
// finds the files the first one made.
struct DataFiles {
  std::wstring folder;  // also the start of every entry

  std::wstring Root() const { return folder + L"\\"; }
  std::wstring Playlists() const { return folder + L"\\Playlists"; }
  std::wstring Text(size_t n, const std::string& order) const {
    return Playlists() + L"\\list-" + std::to_wstring(n) + L"-" + Wide(order) + L".txt";
  }
  std::wstring M3u(size_t n, const std::string& order) const {
    return Playlists() + L"\\list-" + std::to_wstring(n) + L"-" + Wide(order) + L".m3u";
  }
  // A tenth as many new tracks as the list of n has, and the text playlist of both together.
  std::wstring Import(size_t n) const {
    return Playlists() + L"\\import-" + std::to_wstring(n) + L".m3u";
  }
  std::wstring Union(size_t n) const {
    return Playlists() + L"\\union-" + std::to_wstring(n) + L".txt";
  }
  std::wstring Output(const std::wstring& name) const { return folder + L"\\" + name; }
};

size_t FileSize(const std::wstring& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!::GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return 0;
  return size_t(data.nFileSizeLow);
}

void Write(const std::wstring& path, const std::string& bytes) {
  if (!orvelle::ReplaceFileContents(path, bytes)) {
    std::fprintf(stderr, "cannot write %s\n", Ansi(path).c_str());
    std::exit(2);
  }
}

// The list's own order for the "sorted" files; which of two equal entries comes first does
// not matter there.
Entries InListOrder(const Entries& entries) {
  Entries sorted;
  sorted.reserve(entries.size());
  for (size_t index : SortByKeys(entries, ::GetUserDefaultLCID())) sorted.push_back(entries[index]);
  return sorted;
}

void MakeData(const DataFiles& files, const std::vector<size_t>& sizes) {
  ::CreateDirectoryW(files.folder.c_str(), nullptr);
  ::CreateDirectoryW(files.Playlists().c_str(), nullptr);
  for (size_t n : sizes) {
    const Entries random = Shuffled(RealisticPaths(n, 1, files.Root()), 3);
    Entries sorted = InListOrder(random);
    const Entries reverse(sorted.rbegin(), sorted.rend());
    const Entries* lists[] = {&random, &sorted, &reverse};
    for (size_t order = 0; order < std::size(kOrders); ++order) {
      Write(files.Text(n, kOrders[order]), TextPlaylistBytes(*lists[order]));
      Write(files.M3u(n, kOrders[order]), ExtendedM3uBytes(*lists[order], files.Root()));
    }
    Write(files.Import(n),
          ExtendedM3uBytes(Shuffled(RealisticPaths(n / 10, 2, files.Root()), 4), files.Root()));
    // The union holds what the import really adds, as the reader resolves its paths.
    Entries imported;
    orvelle::ImportM3uFile(files.Import(n), imported);
    Entries both = random;
    both.insert(both.end(), imported.begin(), imported.end());
    Write(files.Union(n), TextPlaylistBytes(Shuffled(both, 5)));
  }
}

// For the rows past the largest size: only what they open and import.
void MakeScaleData(const DataFiles& files, size_t n) {
  Write(files.Text(n, "random"), TextPlaylistBytes(Shuffled(RealisticPaths(n, 1, files.Root()), 3)));
  Write(files.Import(n),
        ExtendedM3uBytes(Shuffled(RealisticPaths(n / 10, 2, files.Root()), 4), files.Root()));
}

void RemoveData(const DataFiles& files) {
  for (const std::wstring& folder : {files.Playlists(), files.folder})
    for (const orvelle::test::FolderItem& item : orvelle::test::FolderItems(folder))
      if (!item.isFolder) ::DeleteFileW((folder + L"\\" + item.name).c_str());
  ::RemoveDirectoryW(files.Playlists().c_str());
  ::RemoveDirectoryW(files.folder.c_str());
}

// What is dropped and picked: a collection on disk (see MusicTree) and a list of its tracks,
// and files picked in one folder at once, as the dialog gives their paths, with a list of
// them. Made on disk once, in a folder of their own, and removed with it.
class AddingData {
 public:
  AddingData(size_t treeTracks, size_t picked) {
    const std::wstring root = folder_.WidePath() + L"\\";
    Entries covers;
    tracks_ = MusicTree(treeTracks, root + L"Collection\\", covers);
    Entries files = tracks_;
    files.insert(files.end(), covers.begin(), covers.end());
    for (const std::wstring& file : files) MakeFile(file);
    const std::wstring pickedFolder = root + L"Picked\\";
    for (size_t i = 0; i < picked; ++i) {
      const std::wstring& track = tracks_[i % tracks_.size()];
      const std::wstring number = std::to_wstring(10000 + i).substr(1) + L" ";
      picked_.push_back(pickedFolder + number + track.substr(track.find_last_of(L'\\') + 1));
    }
    Write(TracksList(), TextPlaylistBytes(Shuffled(tracks_, 6)));
    Write(PickedList(), TextPlaylistBytes(picked_));
  }

  std::wstring Tree() const { return folder_.WidePath() + L"\\Collection"; }
  const Entries& Tracks() const { return tracks_; }
  std::wstring TracksList() const { return folder_.WidePath() + L"\\tracks.txt"; }
  const Entries& Picked() const { return picked_; }
  std::wstring PickedList() const { return folder_.WidePath() + L"\\picked.txt"; }

 private:
  // With every folder above it that is not there yet.
  static void MakeFile(const std::wstring& path) {
    for (size_t at = path.find(L'\\', 3); at != std::wstring::npos; at = path.find(L'\\', at + 1))
      ::CreateDirectoryW(path.substr(0, at).c_str(), nullptr);
    afx::UniqueFile file(::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                       FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) {
      std::fprintf(stderr, "cannot make %s\n", Ansi(path).c_str());
      std::exit(2);
    }
  }

  const orvelle::test::TemporaryFolder folder_;
  Entries tracks_;
  Entries picked_;
};

// The main window itself, which runs the given work once its message loop is going.
class BenchWindow : public COrvelleDlg {
 public:
  explicit BenchWindow(std::function<void(BenchWindow&)> work) : work_(std::move(work)) {}
  const CListBox& List() const { return PlaylistControl(); }
  // "Open mp3.txt" and "Import *.m3u file" as the window runs them, up to their end.
  void Open(const std::wstring& path) {
    StartOpen(path, false, [](const orvelle::Outcome&) {});
    LongWork().WaitForEnd();
  }
  void Import(const std::wstring& path) {
    StartOpen(path, true, [](const orvelle::Outcome&) {});
    LongWork().WaitForEnd();
  }
  // What a drop does, up to its end on the window's thread, and what Browse does once its
  // dialog has returned.
  void Drop(const Entries& paths) {
    AddDropped(paths);
    WaitForLongWork();
  }
  // The walk of a dropped folder as the window runs it, off its thread with its progress
  // window (shown after half a second), up to its end; how many audio files it found.
  size_t WalkWithProgress(const std::wstring& folder) {
    size_t found = 0;
    const orvelle::Outcome started = LongWork().Start<size_t>(
        m_hWnd, {L"Adding music", L"Audio files found: "},
        [folder](afx::WorkProgress& progress) {
          return orvelle::ReadDropContents({folder}, [&](size_t count, const std::wstring& where) {
                   return progress.Report(count, where);
                 }).entries.size();
        },
        [&found](const orvelle::Outcome&, size_t& walked) -> orvelle::Pieces {
          found = walked;
          return {};
        });
    if (!started) return 0;
    WaitForLongWork();
    return found;
  }
  // Runs the window's messages until its long work has ended.
  void WaitForLongWork() {
    MSG message;
    while (LongWorkRunning() && ::GetMessageW(&message, nullptr, 0, 0) > 0) {
      ::TranslateMessage(&message);
      ::DispatchMessageW(&message);
    }
  }
  void AddPicked(const Entries& paths) { AddBrowsed(paths); }
  // "Remove Missing Files" as the window runs it, its question answered Yes: the entries
  // checked off its thread with its progress window, then the missing ones removed; how many.
  size_t RemoveMissingWithProgress() {
    size_t removed = 0;
    const orvelle::Outcome started = StartCheck(
        [&](const orvelle::Outcome&, const Entries&, const orvelle::EntryCheck& check) {
          removed = orvelle::RemoveMissingEntries(Playlist(), check);
        });
    if (!started) return 0;
    WaitForLongWork();
    return removed;
  }

 protected:
  BOOL OnInitDialog() override {
    COrvelleDlg::OnInitDialog();
    ::PostMessageW(m_hWnd, WM_APP, 0, 0);
    return TRUE;
  }
  bool OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
    if (message != WM_APP) return COrvelleDlg::OnWndMsg(message, wParam, lParam, result);
    work_(*this);
    EndDialog(IDOK);
    return true;
  }

 private:
  std::function<void(BenchWindow&)> work_;
};

void Settle(HWND window) {
  ::UpdateWindow(window);
  MSG message;
  while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
}

double Seconds() {
  LARGE_INTEGER frequency, now;
  ::QueryPerformanceFrequency(&frequency);
  ::QueryPerformanceCounter(&now);
  return double(now.QuadPart) / double(frequency.QuadPart);
}

// One line of the table. A workload measured against something shows its ratio to it; with
// a limit it is a target, which the ratio must not exceed.
struct Row {
  std::string workload;
  size_t n = 0;
  std::string order;
  double ms = 0;
  std::string against;
  double againstValue = 0;
  double limit = 0;
  double peakMb = -1;  // growth of the peak working set, when measured
  double fileMb = 0;   // the size of the file the memory target compares with
  bool memoryTarget = false;

  Row(std::string workload, size_t n, std::string order, double ms, std::string against = {},
      double againstValue = 0, double limit = 0)
      : workload(std::move(workload)),
        n(n),
        order(std::move(order)),
        ms(ms),
        against(std::move(against)),
        againstValue(againstValue),
        limit(limit) {}

  double Ratio() const { return againstValue > 0 ? ms / againstValue : 0; }
  bool Met() const { return Ratio() <= limit; }
};

class Benchmark {
 public:
  // The collection dropped holds `tracks`; `picked` files are picked in one Browse.
  // The tree walked while the window is asked holds `answerAlbums` albums of 100 tracks.
  Benchmark(BenchWindow& window, const DataFiles& files, size_t tracks, size_t picked,
            int answerAlbums, std::vector<size_t> sizes, int runs, size_t scale)
      : window_(window),
        list_(window.List()),
        files_(files),
        tracks_(tracks),
        picked_(picked),
        sizes_(std::move(sizes)),
        runs_(runs),
        answerAlbums_(answerAlbums),
        scale_(scale) {}

  std::vector<Row> Run() {
    for (size_t n : sizes_) {
      for (const char* order : kOrders) Open(n, order);
      Import(n);
      Save(n);
      Add(n);
      ClearList(n);
    }
    {
      // Made just before: the thousands of files it makes keep the disk busy for a while, which
      // none of the other workloads should meet.
      const AddingData adding(tracks_, picked_);
      DropTree(adding);
      PickMany(adding);
      RemoveMissing(adding, sizes_.back());
    }
    RemoveDuplicates(sizes_.back());
    ExportRelative(sizes_.back());
    AnswerDuringWalk(answerAlbums_, 100);
    // Entry by entry, the visible list takes some 6 ms an entry.
    if (sizes_.front() <= 1000) Literal(sizes_.front());
    Growth();
    if (scale_ > 0) Scale(scale_);
    return rows_;
  }

  bool ChecksPassed() const { return checksPassed_; }

 private:
  // One thing to time: an untimed preparation, the work with the repaint it leaves, and an
  // untimed look at what the work left.
  struct Trial {
    std::function<void()> prepare;
    std::function<void()> work;
    std::function<void()> finish = [] {};
    std::vector<double> times{};

    double Median() const {
      std::vector<double> sorted = times;
      std::sort(sorted.begin(), sorted.end());
      return sorted[sorted.size() / 2];
    }
  };

  // Runs the trials in turn, round after round, so that a workload and its baselines meet the
  // machine in the same state; each run starts with no message waiting. Milliseconds.
  void RunInTurn(std::initializer_list<Trial*> trials) { RunInTurn(runs_, trials); }
  void RunInTurn(int runs, std::initializer_list<Trial*> trials) {
    for (int run = 0; run < runs; ++run) {
      for (Trial* trial : trials) {
        trial->prepare();
        Settle(window_.m_hWnd);
        const double start = Seconds();
        trial->work();
        ::UpdateWindow(window_.m_hWnd);
        trial->times.push_back((Seconds() - start) * 1000);
        trial->finish();
        Settle(window_.m_hWnd);
      }
    }
  }

  void Check(bool good, const std::string& what) {
    if (good) return;
    std::fprintf(stderr, "check failed: %s\n", what.c_str());
    checksPassed_ = false;
  }
  void CheckCount(int expected, const std::string& what) {
    Check(list_.GetCount() == expected,
          what + ": " + std::to_string(list_.GetCount()) + " entries");
  }

  void Fill(const std::wstring& path) {
    PlaylistBox playlist = window_.Playlist();
    playlist.Clear();
    window_.Open(path);
  }
  void Unselect() {
    list_.SetCurSel(-1);
    list_.SendMessage(LB_SETTOPINDEX, 0);
  }

  double Measured(const std::string& workload, size_t n, const std::string& order, double ms) {
    rows_.emplace_back(workload, n, order, ms);
    return ms;
  }
  // The targets are set for the largest list; smaller ones show their ratios only.
  void Target(const std::string& workload, size_t n, const std::string& order, double ms,
              const std::string& against, double againstValue, double limit) {
    rows_.emplace_back(workload, n, order, ms, against, againstValue,
                       n == sizes_.back() ? limit : 0);
  }

  void Open(size_t n, const std::string& order) {
    const std::wstring path = files_.Text(n, order);
    std::string bytes;
    orvelle::ReadWholeFile(path, bytes);
    const std::wstring text = orvelle::AnsiToWide(bytes);
    Entries entries;
    for (std::wstring_view line : orvelle::SplitLines(text))
      if (!line.empty()) entries.emplace_back(line);
    const LCID locale = LCID(list_.SendMessage(LB_GETLOCALE));
    Entries sorted;
    for (size_t index : SortByKeys(entries, locale)) sorted.push_back(entries[index]);
    PlaylistBox playlist = window_.Playlist();
    auto clear = [playlist] { playlist.Clear(); };
    std::optional<UnsortedListOver> unsorted;

    Trial io{[] {}, [&] { ReadAndSplit(path); }};
    Trial key{[] {}, [&] { SortByKeys(entries, locale); }};
    Trial lb{[&] { unsorted.emplace(list_); }, [&] { unsorted->Append(sorted); },
             [&] {
               Check(unsorted->Count() == int(n), "B-lb count");
               unsorted.reset();
             }};
    Trial naive{clear, [&] { AddEachHoldingRedraw(list_, entries); }};
    Trial open{clear, [&] { window_.Open(path); },
               [&] { CheckCount(int(n), "open"); }};
    RunInTurn({&io, &key, &lb, &naive, &open});

    const double baseline = Measured("B-io read and split", n, order, io.Median()) +
                            Measured("B-key sort keys, sort", n, order, key.Median()) +
                            Measured("B-lb append, no LBS_SORT", n, order, lb.Median());
    Measured("B-naive LB_ADDSTRING each", n, order, naive.Median());
    Target("open into the empty list", n, order, open.Median(), "B-io+B-key+B-lb", baseline, 1.0);
    Target("open into the empty list", n, order, open.Median(), "B-naive", naive.Median(), 1 / 5.0);
    if (order == "random") openRandom_.push_back(open.Median());
    clear();
  }

  void Import(size_t n) {
    PlaylistBox playlist = window_.Playlist();
    const size_t both = n + size_t(ImportedCount(n));
    Trial all{[&] { playlist.Clear(); },
              [&] { window_.Open(files_.Union(n)); },
              [&] { CheckCount(int(both), "open the union"); }};
    Trial import{[&] { Fill(files_.Text(n, "random")); },
                 [&] { window_.Import(files_.Import(n)); },
                 [&] { CheckCount(int(both), "import"); }};
    RunInTurn({&all, &import});
    Measured("open the union", both, "random", all.Median());
    Target("import " + std::to_string(n / 10) + "-track M3U", n, "random", import.Median(),
           "open the union", all.Median(), 1.5);
    imports_.push_back(import.Median());
    playlist.Clear();
  }

  int ImportedCount(size_t n) const {
    Entries imported;
    orvelle::ImportM3uFile(files_.Import(n), imported);
    return int(imported.size());
  }

  void Save(size_t n) {
    PlaylistBox playlist = window_.Playlist();
    Fill(files_.Text(n, "random"));
    const std::string expected = TextPlaylistBytes(ReadEveryEntry(list_));
    const std::wstring out = files_.Output(L"saved.txt");
    Trial read{[&] { Unselect(); }, [&] { ReadEveryEntry(list_); }};
    Trial write{[] {}, [&] { WriteFileBytes(files_.Output(L"written.txt"), expected); }};
    Trial save{[&] { Unselect(); }, [&] { orvelle::SaveTextPlaylist(playlist, out); },
               [&] {
                 std::string saved;
                 orvelle::ReadWholeFile(out, saved);
                 Check(saved == expected, "saved bytes");
                 Check(list_.GetCurSel() == int(n) - 1, "last entry selected after saving");
               }};
    RunInTurn({&read, &write, &save});
    const double baseline = Measured("B-read every entry once", n, "", read.Median()) +
                            Measured("B-write the file's bytes", n, "", write.Median());
    Target("save", n, "", save.Median(), "B-read+B-write", baseline, 1.2);
    saves_.push_back(save.Median());
    playlist.Clear();
  }

  void Add(size_t n) {
    PlaylistBox playlist = window_.Playlist();
    Fill(files_.Text(n, "random"));
    const Entries ours = RealisticPaths(size_t(runs_), 97, files_.Root());
    const Entries theirs = RealisticPaths(size_t(runs_), 98, files_.Root());
    size_t next = 0;  // each run adds an entry of its own, the same for both
    Trial control{[] {}, [&] { list_.AddString(theirs[next % theirs.size()].c_str()); }};
    Trial add{[] {}, [&] { playlist.Add(ours[next++ % ours.size()]); }};
    RunInTurn({&control, &add});
    CheckCount(int(n) + 2 * runs_, "add");
    Measured("B-add one LB_ADDSTRING", n, "", control.Median());
    Target("add one entry", n, "", add.Median(), "B-add one LB_ADDSTRING", control.Median(), 2.0);
    playlist.Clear();
  }

  void ClearList(size_t n) {
    PlaylistBox playlist = window_.Playlist();
    Trial clear{[&] { Fill(files_.Text(n, "random")); }, [&] { playlist.Clear(); },
                [&] { CheckCount(0, "clear"); }};
    RunInTurn({&clear});
    clears_.push_back(clear.Median());
    Target("clear", n, "", clear.Median(), "50 ms", 50, 1.0);
  }

  // A folder tree dropped on the window, against walking it and opening a list of its tracks.
  void DropTree(const AddingData& adding) {
    PlaylistBox playlist = window_.Playlist();
    auto clear = [playlist] { playlist.Clear(); };
    const size_t n = adding.Tracks().size();
    const auto audio = [](std::wstring_view name) {
      return orvelle::KindOfFile(name) == orvelle::FileKind::kAudio;
    };
    Trial walk{[] {}, [&] {
                 walked_ = orvelle::WalkFolderTree(adding.Tree(), audio).files.size();
               },
               [&] { Check(walked_ == n, "B-walk found " + std::to_string(walked_)); }};
    Entries opened;
    Trial open{clear, [&] { window_.Open(adding.TracksList()); },
               [&] {
                 CheckCount(int(n), "open the tracks' list");
                 opened = ReadEveryEntry(list_);
               }};
    Trial drop{clear, [&] { window_.Drop({adding.Tree()}); },
               [&] { Check(ReadEveryEntry(list_) == opened, "the drop lists what opening lists"); }};
    size_t walkedWithProgress = 0;
    Trial shown{[] {}, [&] { walkedWithProgress = window_.WalkWithProgress(adding.Tree()); },
                [&] { Check(walkedWithProgress == n, "the walk with progress found " + std::to_string(walkedWithProgress)); }};
    RunInTurn({&walk, &shown, &open, &drop});
    const double baseline = Measured("B-walk the folder tree", n, "", walk.Median()) +
                            Measured("open a list of its tracks", n, "random", open.Median());
    rows_.emplace_back("drop the folder tree", n, "", drop.Median(), "B-walk+open", baseline, 1.5);
    rows_.emplace_back("drop's walk, progress window", n, "", shown.Median(), "B-walk", walk.Median(), 1.1);
    clear();
  }

  // The longest a message sent to the window waits for its answer while the window walks a
  // tree of albums * tracks files, asked again and again from another thread.
  void AnswerDuringWalk(int albums, int tracks) {
    const orvelle::test::TemporaryFolder folder;
    const orvelle::test::LargeMusicTree tree(folder.WidePath() + L"\\Collection", albums, tracks);
    std::atomic<bool> walking{true};
    std::atomic<bool> asking{true};
    double longest = 0;
    std::thread asker([&] {
      while (walking) {
        const double sent = Seconds();
        DWORD_PTR unused = 0;
        ::SendMessageTimeoutW(window_.m_hWnd, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &unused);
        longest = std::max(longest, (Seconds() - sent) * 1000);
      }
      asking = false;
    });
    const size_t found = window_.WalkWithProgress(tree.Top());
    walking = false;
    // The last question may be on its way: answered here, not left waiting for the join.
    while (asking) Settle(window_.m_hWnd);
    asker.join();
    Check(found == size_t(tree.Tracks()), "the walk of the large tree found " + std::to_string(found));
    rows_.emplace_back("drop's walk: longest answer", found, "", longest, "100 ms", 100,
                       found >= 100000 ? 1.0 : 0);
  }

  // Many files picked in one Browse, from the moment its dialog returns, against opening a
  // list of them.
  void PickMany(const AddingData& adding) {
    PlaylistBox playlist = window_.Playlist();
    auto clear = [playlist] { playlist.Clear(); };
    const size_t n = adding.Picked().size();
    Trial open{clear, [&] { window_.Open(adding.PickedList()); },
               [&] { CheckCount(int(n), "open the picked files' list"); }};
    Trial pick{clear, [&] { window_.AddPicked(adding.Picked()); },
               [&] { CheckCount(int(n), "pick many files"); }};
    RunInTurn({&open, &pick});
    Measured("open a list of them", n, "", open.Median());
    rows_.emplace_back("pick many files in one Browse", n, "", pick.Median(),
                       "open a list of them", open.Median(), 1.5);
    clear();
  }

  // "Remove Missing Files" on a list of n: the tracks on disk and, for the rest, paths of no
  // file; against checking the same paths with GetFileAttributesExW alone.
  void RemoveMissing(const AddingData& adding, size_t n) {
    PlaylistBox playlist = window_.Playlist();
    Entries entries = adding.Tracks();
    const Entries gone = RealisticPaths(n > entries.size() ? n - entries.size() : 0, 91, files_.Root());
    entries.insert(entries.end(), gone.begin(), gone.end());
    const std::wstring list = files_.Output(L"present-and-missing.txt");
    Write(list, TextPlaylistBytes(Shuffled(entries, 8)));
    Trial attributes{[] {}, [&] {
                       WIN32_FILE_ATTRIBUTE_DATA data;
                       for (const std::wstring& entry : entries)
                         ::GetFileAttributesExW(entry.c_str(), GetFileExInfoStandard, &data);
                     }};
    size_t removed = 0;
    Trial remove{[&] { Fill(list); }, [&] { removed = window_.RemoveMissingWithProgress(); },
                 [&] {
                   Check(removed == gone.size(), "Remove Missing removed " + std::to_string(removed));
                   CheckCount(int(adding.Tracks().size()), "what Remove Missing left");
                 }};
    RunInTurn({&attributes, &remove});
    Measured("B-attributes GetFileAttributesExW each", entries.size(), "", attributes.Median());
    rows_.emplace_back("remove missing files", entries.size(), "", remove.Median(),
                       "B-attributes", attributes.Median(), 1.2);
    playlist.Clear();
  }

  // "Remove Duplicates" on a list of n and a hundredth more, its copies in other cases (the
  // made-up paths have a few of their own), against reading the list once.
  void RemoveDuplicates(size_t n) {
    PlaylistBox playlist = window_.Playlist();
    Entries entries = RealisticPaths(n, 1, files_.Root());
    const size_t copies = n / 100;
    for (size_t i = 0; i < copies; ++i) {
      std::wstring copy = entries[i * 97 % n];
      for (wchar_t& c : copy) c = wchar_t(::towupper(c));
      entries.push_back(copy);
    }
    const std::wstring list = files_.Output(L"with-duplicates.txt");
    Write(list, TextPlaylistBytes(Shuffled(entries, 9)));
    Fill(list);
    Trial read{[&] { Unselect(); }, [&] { ReadEveryEntry(list_); }};
    size_t removed = 0;
    Trial remove{[&] { Fill(list); }, [&] { removed = orvelle::RemoveDuplicateEntries(playlist); },
                 [&] { CheckCount(int(entries.size() - removed), "what Remove Duplicates left"); }};
    RunInTurn({&read, &remove});
    Check(removed >= copies, "Remove Duplicates removed " + std::to_string(removed));
    Measured("B-read every entry once", entries.size(), "", read.Median());
    rows_.emplace_back("remove duplicates", entries.size(), "", remove.Median(),
                       "B-read every entry once", read.Median(), 1.5);
    playlist.Clear();
  }

  // Export with paths relative to the playlist against export with full ones.
  void ExportRelative(size_t n) {
    PlaylistBox playlist = window_.Playlist();
    Fill(files_.Text(n, "random"));
    const std::wstring full = files_.Output(L"full.m3u8");
    const std::wstring relative = files_.Output(L"relative.m3u8");
    Trial fullExport{[] {}, [&] { orvelle::ExportM3u(playlist, full, false); }};
    Trial relativeExport{[] {}, [&] { orvelle::ExportM3u(playlist, relative, true); },
                         [&] {
                           Entries back;
                           orvelle::ImportM3uFile(relative, back);
                           Check(back.size() == n, "the relative export imports " + std::to_string(back.size()));
                         }};
    RunInTurn({&fullExport, &relativeExport});
    Measured("export with full paths", n, "", fullExport.Median());
    rows_.emplace_back("export with relative paths", n, "", relativeExport.Median(),
                       "export with full paths", fullExport.Median(), 1.3);
    playlist.Clear();
  }

  // The entry-by-entry reader and writer on the smallest list, against opening and saving it.
  void Literal(size_t n) {
    PlaylistBox playlist = window_.Playlist();
    const std::wstring path = files_.Text(n, "random");
    Trial read{[playlist] { playlist.Clear(); }, [&] { ReadEntryByEntry(list_, path); },
               [&] { CheckCount(int(n), "literal reader"); }};
    RunInTurn({&read});
    Fill(path);
    Trial write{[&] { Unselect(); },
                [&] { WriteEntryByEntry(list_, files_.Output(L"literal.txt")); }};
    RunInTurn({&write});
    playlist.Clear();
    Measured("B-literal reader, visible", n, "random", read.Median());
    Measured("B-literal writer, visible", n, "", write.Median());
    const double open = Find("open into the empty list", n, "random");
    const double save = Find("save", n, "");
    rows_.emplace_back("open into the empty list", n, "random", open, "B-literal reader",
                       read.Median(), 0.01);
    rows_.emplace_back("save", n, "", save, "B-literal writer", write.Median(), 0.01);
  }

  // From a tenth of the largest size to the largest.
  void Growth() {
    const size_t last = sizes_.size() - 1;
    if (last == 0) return;
    const std::string pair = std::to_string(sizes_[last]) + "/" + std::to_string(sizes_[last - 1]);
    auto growth = [&](const std::string& name, const std::vector<double>& times) {
      Target("growth of " + name + " " + pair, sizes_[last], "", times[last], "itself at a tenth",
             times[last - 1], 12);
    };
    growth("open", openRandom_);
    growth("import", imports_);
    growth("save", saves_);
    growth("clear", clears_);
  }

  // The list box alone: the sorted entries of the text playlist of n appended to a list box
  // without LBS_SORT, with room for them made first (LB_INITSTORAGE), drawn once.
  double ListBoxAlone(size_t n, int runs) {
    std::string bytes;
    orvelle::ReadWholeFile(files_.Text(n, "random"), bytes);
    std::wstring text = orvelle::AnsiToWide(bytes);
    std::string().swap(bytes);
    Entries entries;
    for (std::wstring_view line : orvelle::SplitLines(text))
      if (!line.empty()) entries.emplace_back(line);
    std::wstring().swap(text);
    Entries sorted;
    sorted.reserve(entries.size());
    for (size_t index : SortByKeys(entries, LCID(list_.SendMessage(LB_GETLOCALE))))
      sorted.push_back(std::move(entries[index]));
    Entries().swap(entries);
    std::optional<UnsortedListOver> unsorted;
    Trial alone{[&] { unsorted.emplace(list_); }, [&] { unsorted->AppendWithRoom(sorted); },
                [&] {
                  Check(unsorted->Count() == int(n), "the list box alone count");
                  unsorted.reset();
                }};
    RunInTurn(runs, {&alone});
    return Measured("B-lb alone, LB_INITSTORAGE", n, "random", alone.Median());
  }

  // Ten times the largest size, for how the four workloads that grow with the list grow
  // past it (the same limit per tenfold), against the list box alone at both sizes. Fewer runs:
  // each takes seconds.
  void Scale(size_t n) {
    const size_t base = sizes_.back();
    const int runs = std::min(runs_, 3);
    const std::string pair = std::to_string(n) + "/" + std::to_string(base);
    PlaylistBox playlist = window_.Playlist();
    const std::wstring path = files_.Text(n, "random");
    Trial open{[&] { playlist.Clear(); }, [&] { window_.Open(path); },
               [&] { CheckCount(int(n), "open at scale"); }};
    RunInTurn(runs, {&open});
    int imported = 0;
    Trial import{[&] { Fill(path); }, [&] { window_.Import(files_.Import(n)); },
                 [&] { imported = list_.GetCount() - int(n); }};
    RunInTurn(runs, {&import});
    Check(imported == ImportedCount(n), "import at scale");
    const std::wstring out = files_.Output(L"saved-at-scale.txt");
    Fill(path);
    Trial save{[&] { Unselect(); }, [&] { orvelle::SaveTextPlaylist(playlist, out); }};
    RunInTurn(runs, {&save});
    Trial clear{[&] { Fill(path); }, [&] { playlist.Clear(); },
                [&] { CheckCount(0, "clear at scale"); }};
    RunInTurn(runs, {&clear});
    ::DeleteFileW(out.c_str());
    const double aloneBase = ListBoxAlone(base, runs);
    const double alone = ListBoxAlone(n, runs);
    // The rows whose peak working set is measured, as at the largest size.
    Measured("open into the empty list", n, "random", open.Median());
    Measured("save", n, "", save.Median());
    auto growth = [&](const std::string& name, double at, double atBase, double limit) {
      rows_.emplace_back("growth of " + name + " " + pair, n, "", at, "itself at a tenth", atBase,
                         limit);
    };
    // Opening and importing end in the list box taking every entry: where the list box by
    // itself grows faster than 12 per tenfold, they may grow as fast as it, and no faster.
    const double fillingLimit = std::max(12.0, alone / aloneBase);
    growth("open", open.Median(), openRandom_.back(), fillingLimit);
    growth("import", import.Median(), imports_.back(), fillingLimit);
    growth("save", save.Median(), saves_.back(), 12);
    growth("clear", clear.Median(), clears_.back(), 12);
    rows_.emplace_back("growth of B-lb alone " + pair, n, "", alone, "itself at a tenth",
                       aloneBase);
  }

  double Find(const std::string& workload, size_t n, const std::string& order) const {
    for (const Row& row : rows_)
      if (row.workload == workload && row.n == n && row.order == order) return row.ms;
    return 0;
  }

  BenchWindow& window_;
  const CListBox& list_;
  const DataFiles& files_;
  size_t tracks_, picked_;
  size_t walked_ = 0;
  std::vector<size_t> sizes_;
  int runs_;
  int answerAlbums_;
  size_t scale_;
  std::vector<Row> rows_;
  std::vector<double> openRandom_, imports_, saves_, clears_;
  bool checksPassed_ = true;
};

// --- Memory: each measurement in a process of its own, so nothing earlier hides its peak.

size_t WorkingSet(bool peak) {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  ::GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof counters);
  return peak ? counters.PeakWorkingSetSize : counters.WorkingSetSize;
}

// How far the working set rose above where it stood, while work ran.
size_t PeakGrowth(const std::function<void()>& work) {
  const size_t before = WorkingSet(false);
  const size_t peakBefore = WorkingSet(true);
  std::atomic<bool> done{false};
  std::atomic<size_t> sampled{before};
  // The process's peak counts only when the work raised it; a sampler watches otherwise.
  std::thread sampler([&] {
    while (!done) {
      const size_t now = WorkingSet(false);
      if (now > sampled) sampled = now;
      ::Sleep(1);
    }
  });
  work();
  done = true;
  sampler.join();
  size_t peak = std::max(sampled.load(), WorkingSet(false));
  if (WorkingSet(true) > peakBefore) peak = std::max(peak, WorkingSet(true));
  return peak > before ? peak - before : 0;
}

int MeasureMemory(const std::string& workload, size_t n, const std::string& order,
                  const DataFiles& files) {
  size_t growth = 0;
  BenchWindow window([&](BenchWindow& w) {
    PlaylistBox playlist = w.Playlist();
    if (workload != "open") w.Open(files.Text(n, "random"));
    Settle(w.m_hWnd);
    growth = PeakGrowth([&] {
      if (workload == "open") w.Open(files.Text(n, order));
      if (workload == "import") w.Import(files.Import(n));
      if (workload == "save") orvelle::SaveTextPlaylist(playlist, files.Output(L"memory.txt"));
      if (workload == "add") playlist.Add(files.Root() + L"My Music\\Zz\\new.mp3");
      if (workload == "clear") playlist.Clear();
      ::UpdateWindow(w.m_hWnd);
    });
  });
  window.DoModal();
  std::printf("%zu\n", growth);
  return 0;
}

// The first line another copy of this program prints, run with these arguments.
std::string RunCopy(const std::wstring& arguments) {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  afx::UniqueKernelHandle reader, writer;
  if (!::CreatePipe(reader.Put(), writer.Put(), &inherit, 0)) return {};
  ::SetHandleInformation(reader.Get(), HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = writer.Get();
  startup.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
  std::wstring commandLine = L"\"" + AfxGetModulePath() + L"\" " + arguments;
  afx::UniqueProcessInformation started;
  if (!::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                        &startup, started.Put()))
    return {};
  writer.Reset();  // the copy holds the only writing end now, so reading ends with it
  std::string output;
  std::vector<char> chunk(4096);
  DWORD read = 0;
  while (::ReadFile(reader.Get(), chunk.data(), DWORD(chunk.size()), &read, nullptr) && read > 0)
    output.append(chunk.data(), read);
  ::WaitForSingleObject(started.Process(), INFINITE);
  return output.substr(0, output.find('\n'));
}

// The memory targets are judged at these sizes: the largest, and the one past it.
void AddMemory(std::vector<Row>& rows, const DataFiles& files, const std::vector<size_t>& judged,
               bool smoke) {
  for (Row& row : rows) {
    // Dropping and picking add what opening adds; their memory is opening's.
    const bool product = row.workload.rfind("B-", 0) != 0 && row.workload.rfind("growth", 0) != 0 &&
                         row.workload != "open the union" && row.workload.rfind("drop", 0) != 0 &&
                         row.workload.rfind("pick", 0) != 0 &&
                         row.workload.rfind("open a list", 0) != 0;
    if (!product || row.peakMb >= 0) continue;
    const std::string kind = row.workload.rfind("open", 0) == 0     ? "open"
                             : row.workload.rfind("import", 0) == 0 ? "import"
                             : row.workload == "save"               ? "save"
                             : row.workload == "add one entry"      ? "add"
                                                                    : "clear";
    if (smoke && !(kind == "open" && row.order == "random")) continue;
    // Past the largest size only what the memory targets need.
    if (std::find(judged.begin(), judged.end(), row.n) == judged.end() &&
        row.n > judged.front())
      continue;
    const std::string order = row.order.empty() ? "random" : row.order;
    const std::string answer = RunCopy(L"--memory " + Wide(kind) + L" " + std::to_wstring(row.n) +
                                       L" " + Wide(order) + L" \"" + files.folder + L"\"");
    if (answer.empty()) continue;
    const double mb = double(std::strtoull(answer.c_str(), nullptr, 10)) / (1024.0 * 1024.0);
    // The same measurement for every row of the same workload.
    for (Row& same : rows)
      if (same.workload == row.workload && same.n == row.n && same.order == row.order)
        same.peakMb = mb;
  }
  // Against the file of the largest list: the one opened, and the one saved.
  std::vector<Row> memoryRows;
  for (const Row& row : rows) {
    if (std::find(judged.begin(), judged.end(), row.n) == judged.end() || row.peakMb < 0) continue;
    const bool open = row.workload == "open into the empty list" &&
                      (row.against == "B-naive" || row.n != judged.front());
    if (!(row.workload == "save" || open)) continue;
    Row memory = row;
    memory.workload = "memory of " + std::string(row.workload == "save" ? "save" : "open");
    memory.fileMb = double(FileSize(files.Text(row.n, row.order.empty() ? "random" : row.order))) /
                    (1024.0 * 1024.0);
    memory.memoryTarget = true;
    memory.against = "peak WS growth / file";
    memory.ms = row.peakMb;
    memory.againstValue = memory.fileMb;
    memory.limit = 4;
    memoryRows.push_back(memory);
  }
  rows.insert(rows.end(), memoryRows.begin(), memoryRows.end());
}

std::string MachineName() {
  const std::optional<std::wstring> processor =
      afx::ReadRegistryText(HKEY_LOCAL_MACHINE, L"HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0",
                            L"ProcessorNameString");
  if (!processor) return "unknown processor";
  const std::string name = orvelle::test::Utf8(*processor);
  SYSTEM_INFO system{};
  ::GetNativeSystemInfo(&system);
  return name + ", " + std::to_string(system.dwNumberOfProcessors) + " processors";
}

std::string Platform() {
  using WineVersion = const char*(CDECL*)();
  const HMODULE ntdll = ::GetModuleHandleA("ntdll.dll");
  const auto version = ntdll ? reinterpret_cast<WineVersion>(reinterpret_cast<void (*)()>(
                                   ::GetProcAddress(ntdll, "wine_get_version")))
                             : nullptr;
  return version ? std::string("Wine ") + version() : "Windows";
}

void PrintTable(const std::vector<Row>& rows, int runs) {
  char date[32];
  const std::time_t now = std::time(nullptr);
  std::strftime(date, sizeof date, "%Y-%m-%d", std::localtime(&now));
  std::printf("Orvelle benchmark %s, %s, %s; median of %d runs, each with its repaint\n\n", date,
              Platform().c_str(), MachineName().c_str(), runs);
  std::printf("%-36s %7s %-7s %12s  %-23s %12s %7s %6s %-7s %8s\n", "workload", "entries", "order",
              "median", "against", "its figure", "ratio", "limit", "", "peak WS");
  int targets = 0, met = 0;
  for (const Row& row : rows) {
    const char* unit = row.memoryTarget ? "MB" : "ms";
    char figure[32] = "", against[32] = "", ratio[16] = "", limit[16] = "", peak[16] = "";
    std::snprintf(figure, sizeof figure, "%.2f %s", row.ms, unit);
    if (row.againstValue > 0) {
      std::snprintf(against, sizeof against, "%.2f %s", row.againstValue, unit);
      std::snprintf(ratio, sizeof ratio, "%.3f", row.Ratio());
    }
    if (row.limit > 0) {
      std::snprintf(limit, sizeof limit, "%.3g", row.limit);
      ++targets;
      met += row.Met() ? 1 : 0;
    }
    if (row.peakMb >= 0 && !row.memoryTarget)
      std::snprintf(peak, sizeof peak, "+%.1f MB", row.peakMb);
    std::printf("%-36s %7zu %-7s %12s  %-23s %12s %7s %6s %-7s %8s\n", row.workload.c_str(), row.n,
                row.order.c_str(), figure, row.against.c_str(), against, ratio, limit,
                row.limit > 0 ? (row.Met() ? "met" : "NOT MET") : "", peak);
  }
  std::printf("\ntargets met: %d of %d\n", met, targets);
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1)
    parts.push_back(text.substr(start, end - start));
  parts.push_back(text.substr(start));
  return parts;
}

std::wstring TemporaryFolder() {
  // Sized by asking first: the folder comes from the environment (TMP or TEMP).
  std::wstring base(::GetTempPathW(0, nullptr), L'\0');
  base.resize(::GetTempPathW(DWORD(base.size()), base.data()));
  return base + L"orvelle-bench-" + std::to_wstring(::GetCurrentProcessId());
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  using namespace bench;
  std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.size() == 5 && arguments[0] == "--memory")
    return MeasureMemory(arguments[1], std::stoul(arguments[2]), arguments[3],
                         DataFiles{Wide(arguments[4])});

  const double started = Seconds();
  bool smoke = false;
  int runs = 5;
  size_t scale = 1000000;
  std::vector<size_t> sizes{1000, 10000, 100000};
  for (size_t i = 0; i < arguments.size(); ++i) {
    if (arguments[i] == "--smoke")
      smoke = true;
    else if (arguments[i] == "--scale" && i + 1 < arguments.size())
      scale = std::stoul(arguments[++i]);
    else if (arguments[i] == "--runs" && i + 1 < arguments.size())
      runs = std::max(1, std::stoi(arguments[++i]));
    else if (arguments[i] == "--sizes" && i + 1 < arguments.size()) {
      sizes.clear();
      for (const std::string& size : Split(arguments[++i], ',')) sizes.push_back(std::stoul(size));
    } else {
      std::fprintf(stderr,
                   "usage: orvelle_bench [--runs N] [--sizes N,N...] [--scale N] [--smoke]\n");
      return 2;
    }
  }
  if (smoke) {
    sizes = {40, 400};
    runs = 1;
    scale = 4000;
  }

  const DataFiles files{TemporaryFolder()};
  // Ten times the largest size, or none.
  if (scale != 0 && scale <= sizes.back()) scale = 0;
  MakeData(files, sizes);
  if (scale > 0) MakeScaleData(files, scale);
  std::vector<Row> rows;
  bool checksPassed = false;
  BenchWindow window([&](BenchWindow& w) {
    // A tree of ten thousand tracks in two hundred and fifty albums; a thousand picked; a
    // hundred thousand tracks walked while the window is asked.
    Benchmark benchmark(w, files, smoke ? 200 : 10000, smoke ? 100 : 1000, smoke ? 2 : 1000,
                        sizes, runs, scale);
    rows = benchmark.Run();
    checksPassed = benchmark.ChecksPassed();
  });
  window.DoModal();
  std::vector<size_t> judged{sizes.back()};
  if (scale > 0) judged.push_back(scale);
  AddMemory(rows, files, judged, smoke);
  RemoveData(files);
  PrintTable(rows, runs);
  std::printf("the benchmark ran for %.0f s\n", Seconds() - started);
  return checksPassed ? 0 : 1;
}
