// CCmdTarget inside one process: the interfaces its interface map answers, and a life that
// its references decide.
#include <windows.h>
#include <ocidl.h>

#include <gtest/gtest.h>

#include "com_apartment.h"
#include "framework/cmd_target.h"

namespace {

using orvelle::automation_test::ComRef;

// {9D3E6F21-52A8-4B7C-8E14-6A0C3B9F2D57}
constexpr IID kProbeDispatch = {0x9d3e6f21, 0x52a8, 0x4b7c, {0x8e, 0x14, 0x6a, 0x0c, 0x3b, 0x9f, 0x2d, 0x57}};

// Reports its own destruction through a flag owned by the test. That flag must outlive the probe,
// so each test declares it before the reference that holds the probe.
class Probe : public CCmdTarget {
 public:
  Probe(bool automation, bool& deleted) : deleted_(deleted) {
    if (automation) EnableAutomation();
  }
  ~Probe() override { deleted_ = true; }

 protected:
  const IID* DispatchInterfaceId() const override { return &kProbeDispatch; }

 private:
  bool& deleted_;
};

// Made the way a class factory makes it: the first interface taken holds it.
ComRef<IUnknown> MakeProbe(bool automation, bool& deleted) {
  ComRef<IUnknown> identity;
  auto* probe = new Probe(automation, deleted);  // deletes itself on its last release
  // A failed query hands out no reference, so no release would ever delete the probe. It is
  // deleted by hand here and the caller gets an empty reference.
  if (FAILED(probe->ExternalQueryInterface(IID_IUnknown, identity.Out()))) delete probe;
  return identity;
}

struct Asked {
  const char* name;
  IID iid;
  bool withAutomation;
  bool withoutAutomation;
};
// Without automation just IUnknown is answered; the two dispatch ids depend on EnableAutomation,
// and the last three are refused either way.
const Asked kInterfaces[] = {
    {"IUnknown", IID_IUnknown, true, true},
    {"IDispatch", IID_IDispatch, true, false},
    {"its own dispatch interface", kProbeDispatch, true, false},
    {"IPersist", IID_IPersist, false, false},
    {"IClassFactory", IID_IClassFactory, false, false},
    {"IConnectionPointContainer", IID_IConnectionPointContainer, false, false},
};

class CmdTargetInterfaces : public ::testing::TestWithParam<bool> {};

TEST_P(CmdTargetInterfaces, AnswersItsInterfaceMapAsOneObject) {
  const bool automation = GetParam();
  bool deleted = false;
  ComRef<IUnknown> identity = MakeProbe(automation, deleted);
  ASSERT_TRUE(identity);
  for (const Asked& asked : kInterfaces) {
    const bool answered = automation ? asked.withAutomation : asked.withoutAutomation;
    ComRef<IUnknown> answer;
    HRESULT result = identity->QueryInterface(asked.iid, answer.Out());
    if (!answered) {
      EXPECT_EQ(result, E_NOINTERFACE) << asked.name;
      EXPECT_FALSE(answer) << asked.name;
      continue;
    }
    ASSERT_EQ(result, S_OK) << asked.name;
    // COM identity: asking any interface of an object for IUnknown must give the same pointer, so
    // comparing these two pointers shows that both belong to one object.
    ComRef<IUnknown> again;
    ASSERT_EQ(answer->QueryInterface(IID_IUnknown, again.Out()), S_OK) << asked.name;
    EXPECT_EQ(again.Get(), identity.Get()) << asked.name;
  }
  // The references taken in the loop are gone after each round, so identity alone keeps the probe
  // alive here.
  EXPECT_FALSE(deleted);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutAutomation, CmdTargetInterfaces, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "Automation" : "NoAutomation";
                         });

TEST(CmdTargetLife, LastReleaseOfAnyInterfaceDeletesTheObject) {
  bool deleted = false;
  ComRef<IUnknown> identity = MakeProbe(true, deleted);
  ComRef<IDispatch> dispatch, own;
  ASSERT_EQ(identity->QueryInterface(IID_IDispatch, dispatch.Out()), S_OK);
  ASSERT_EQ(identity->QueryInterface(kProbeDispatch, own.Out()), S_OK);
  // The reference taken first goes first. Three are held, and the flag may turn true only at the
  // third release, whichever interface that one goes through.
  identity.Reset();
  own.Reset();
  EXPECT_FALSE(deleted) << "deleted while an interface was still held";
  dispatch.Reset();
  EXPECT_TRUE(deleted);
}

TEST(CmdTargetLife, RefusedInterfaceTakesNoReference) {
  bool deleted = false;
  ComRef<IUnknown> identity = MakeProbe(true, deleted);
  ComRef<IUnknown> refused;
  EXPECT_EQ(identity->QueryInterface(IID_IPersist, refused.Out()), E_NOINTERFACE);
  // This is the sole reference. Had the refused query counted one, the release would leave a count
  // of one and the flag would stay false.
  identity.Reset();
  EXPECT_TRUE(deleted) << "a refused interface kept the object alive";
}

}  // namespace
