/*
 * Looks up fields, properties, methods and enum attributes by name, then checks stack trace text
 * and gzip streams. A handle is made from an object or from a type alone, and the lookups on it
 * return optionals that are empty when nothing fits. What can be found depends on the
 * BOOST_DESCRIBE lists in Vessel and Teapot, private members included. A mismatch of types shows
 * up later, when the member found is read, written or invoked.
 */
#include <gmock/gmock.h>

#include "engine/scene/node.h"
#include "framework/codec/codec.h"
#include "framework/codec/compress_tools.h"
#include "framework/diagnostics/stack_trace_tools.h"
#include "framework/reflection/enum_attribute.h"
#include "framework/reflection/inspector_attributes.h"
#include "framework/reflection/reflection_handle.h"
#include "support/shell.h"

namespace Corvane::ReflectionTools {

using namespace ReflectionHandle;
using testing::ElementsAre;
using testing::HasSubstr;
using ReflectionTest = test::EngineTest;

class Vessel : public IReflected {
 public:
  int Volume = 300;
  int Pour() { return 1; }

 private:
  std::string maker_ = "二舅";
  static inline std::string kiln_ = "宜兴";
  BOOST_DESCRIBE_CLASS(Vessel, (), (Volume, Pour), (), (maker_, kiln_))
};

class Teapot : public engine::Component, public Vessel {
 public:
  static constexpr int Spouts = 1;
  static int Twice(int cups) { return 2 * cups; }

  // Gives a view of the real type, which is how a handle asked for as Vessel can still reach
  // heat_.
  ObjectView Reflect() override { return ViewOf(*this); }
  int Pour(int cups) { return Volume -= cups; }
  std::string Pour(const std::string& guest) const { return guest + "请喝茶"; }
  int Heat() const { return heat_; }

 private:
  // Heat and SetHeat together make up the property Heat. SetLid has no getter beside it, so Lid
  // can be written but not read.
  void SetHeat(int heat) { heat_ = heat; }
  void SetLid(bool) {}

  int heat_ = 20;
  // A bare Pour would be ambiguous, so both overloads are listed with their signatures.
  BOOST_DESCRIBE_CLASS(Teapot, (Vessel),
                       (Spouts, Twice, (int(int))Pour, (std::string(const std::string&) const)Pour, Heat), (),
                       (SetHeat, SetLid, heat_))
};

TEST_F(ReflectionTest, FieldsAreFoundOnTheRealTypeAndOnRequestInItsBases) {
  auto teapot = std::make_shared<Teapot>();
  const auto handle = GetRefHandle<Vessel>(teapot);
  handle.GetFieldInfoHandle<int>("heat_").value().SetValue(90);
  EXPECT_EQ(teapot->Heat(), 90);
  // The handle shares ownership: the lookups below still work after the last outside pointer is
  // gone.
  teapot.reset();

  EXPECT_EQ(handle.GetFieldInfoHandle<int>("Volume").value().GetValue(), 300);
  // Public fields of a base are found without asking, private ones need the extra true.
  EXPECT_FALSE(handle.GetFieldInfoHandle("maker_"));
  EXPECT_EQ(handle.GetFieldInfoHandle<std::string>("maker_", true).value().GetValue(), "二舅");
  // A wrong type does not fail at the lookup. Reading then gives a default value, 0, and writing
  // raises.
  const auto mistyped = handle.GetFieldInfoHandle<int>("maker_", true).value();
  EXPECT_EQ(mistyped.GetValue(), 0);
  EXPECT_THROW(mistyped.SetValue(1), ReflectionError);
}

TEST_F(ReflectionTest, PropertiesArePairsOfAccessors) {
  Teapot teapot;
  const auto handle = GetRefHandleObj(&teapot).value();
  int heat = 0;
  handle.GetPropertyInfoHandle<int>("Heat").value().SetValue(70)->GetValue(heat);
  EXPECT_EQ(heat, 70);

  bool lid = true;
  // Without a getter the result is nullptr, and the output variable is reset, so the earlier true
  // does not linger.
  EXPECT_EQ(handle.GetPropertyInfoHandle<bool>("Lid").value().GetValue(lid), nullptr);
  EXPECT_FALSE(lid);
  EXPECT_FALSE(handle.GetPropertyInfoHandle("Handle", true));
  EXPECT_FALSE(GetRefHandleObj(nullptr));
}

TEST_F(ReflectionTest, OverloadsNeedTheirParameterTypes) {
  Teapot teapot;
  const auto handle = GetRefHandle(&teapot);
  // The type is given as plain std::string although the parameter is a const reference.
  const auto serve = handle.GetMethodInfoHandle("Pour", {{typeid(std::string)}}).value();
  EXPECT_EQ(std::any_cast<std::string>(serve.Invoke({std::string("大姑")})), "大姑请喝茶");
  EXPECT_THROW(serve.Invoke({1}), ReflectionError);
  EXPECT_THROW(serve.Invoke(), ReflectionError);

  // Teapot has two overloads of Pour, so a lookup without parameter types finds none and logs an
  // error. The next lookup logs one as well, then goes on to the single Pour of Vessel, which
  // returns 1.
  EXPECT_FALSE(handle.GetMethodInfoHandle("Pour"));
  EXPECT_EQ(std::any_cast<int>(handle.GetMethodInfoHandle("Pour", std::nullopt, true).value().Invoke()), 1);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Pour"), HasSubstr("Pour")));
}

TEST_F(ReflectionTest, StaticAndInstanceMembersAreKeptApart) {
  // No object stands behind this handle, so Volume can't be found even when bases are searched.
  const auto statics = GetStaticRefHandle<Teapot>();
  int spouts = 0;
  std::any cups;
  EXPECT_TRUE(statics.GetFieldInfoHandle<int>("Spouts").value().GetValue(spouts)->RefHandle().IsStatic());
  EXPECT_EQ(statics.GetMethodInfoHandle("Twice").value().Invoke(cups, {4})->MethodInfo().name, "Twice");
  EXPECT_EQ(spouts, 1);
  EXPECT_EQ(std::any_cast<int>(cups), 8);
  EXPECT_FALSE(statics.GetFieldInfoHandle("Volume", true));
  EXPECT_FALSE(statics.GetFieldInfoHandle("kiln_"));
  EXPECT_EQ(statics.GetFieldInfoHandle<std::string>("kiln_", true).value().GetValue(), "宜兴");
  Teapot teapot;
  EXPECT_FALSE(GetRefHandle(&teapot).GetFieldInfoHandle("Spouts"));
}

TEST_F(ReflectionTest, AHandleOnADestroyedComponentRaises) {
  engine::Node& node = engine::Node::Create();
  // A handle on a component does not keep it alive, unlike the one made from a shared_ptr above;
  // using it after the destruction raises.
  const auto heat = GetRefHandle(&node.Add<Teapot>()).GetFieldInfoHandle<int>("heat_").value();
  node.Destroy();
  Step();
  EXPECT_THROW(heat.GetValue(), engine::AbsentObject);
  EXPECT_THROW(GetRefHandle<Teapot>(nullptr), engine::AbsentObject);
}

template <class Tea>
struct BrewAttribute : BaseEnumAttribute {
  explicit BrewAttribute(int heat) : Heat(heat) {}
  // Plain has no entry and therefore no attribute. Enums used with this template must have members
  // named Green and Black.
  static std::vector<std::pair<Tea, BrewAttribute>> Members() {
    return {{Tea::Green, BrewAttribute(80)}, {Tea::Black, BrewAttribute(95)}};
  }
  int Heat;
};

TEST_F(ReflectionTest, EnumAttributesAreFoundOnceTheirTableIsBuilt) {
  enum class Tea { Green, Black, Plain };
  using Brew = BrewAttribute<Tea>;
  const auto brewOf = Brew::GetCacheAttr<Tea, Brew>;
  EXPECT_EQ(brewOf(Tea::Black), nullptr);
  Brew::InitCacheDic<Tea, Brew>();
  // Building the table a second time must be harmless.
  Brew::InitCacheDic<Tea, Brew>();
  EXPECT_EQ(brewOf(Tea::Black)->Heat, 95);
  EXPECT_EQ(brewOf(Tea::Plain), nullptr);

  // Both names have the value 0, so Members yields the same key twice and the table is refused.
  enum class Blend { Green, Black = Green };
  EXPECT_THROW((Brew::InitCacheDic<Blend, BrewAttribute<Blend>>()), std::invalid_argument);
  static_assert(ShowPropertyAttribute(true, "水温").ReadOnly);
}

TEST(StackTrace, EachFrameIsOneLine) {
  using namespace Tools::StackTraceTools;
  // Commas inside angle brackets must not split a parameter, and the parentheses of the function
  // pointer must not end the list: this signature has two parameters.
  StackTrace trace = {StackFrame::FromSignature("A::Pot<int, B::C>::Pour(std::pair<int, int>, void (*)(int)) const"),
                      StackFrame::FromSignature("(anonymous namespace)::Boil()")};
  trace[0].file = "pot.cpp";
  trace[0].line = 7;
  EXPECT_EQ(GetStackMsg(trace),
            "File:pot.cpp,Line:7  A::Pot<int, B::C>.Pour (arg0[std::pair<int, int>], arg1[void (*)(int)]) \r\n"
            "File:,Line:0  (anonymous namespace).Boil()\r\n");
  EXPECT_THAT(GetStackMsg(Capture()), HasSubstr("TestBody"));
}

TEST(Gzip, ReadsAnotherWritersStreamAndRefusesADamagedOne) {
  using namespace Tools::CompressTools;
  const std::string packed = Codec::FromBase64("H4sIAAAAAAACA3vRs+1p+4Kn63e+nLvoBRIbAOc7zJ0YAAAA").value();
  EXPECT_EQ(ZIP_Decompress(packed), "茶几对面茶几对面");
  for (const std::string& bytes : {std::string(), std::string(1 << 20, 'x')}) {
    EXPECT_EQ(ZIP_Decompress(ZIP_CompressBytes(bytes)), bytes);
  }
  // A gzip stream ends with the uncompressed length in four little-endian bytes: 1000 is 0x3E8,
  // hence E8 03 00 00. The explicit 4 keeps the zero bytes in the string.
  EXPECT_TRUE(ZIP_CompressBytes(std::string(1000, 'x')).ends_with(std::string("\xE8\x03\0\0", 4)));

  // The length field now claims 2147483647 bytes, which must raise.
  const std::string lying = packed.substr(0, packed.size() - 4) + "\xFF\xFF\xFF\x7F";
  // Cutting nine bytes removes the eight-byte trailer and one byte of compressed data.
  for (const std::string& bad : {lying, packed.substr(0, packed.size() - 9), packed + "x", std::string("abc")}) {
    EXPECT_THROW(ZIP_Decompress(bad), std::runtime_error);
  }
}

}  // namespace Corvane::ReflectionTools
