#include <gmock/gmock.h>

#include "engine/net/WWWForm.h"

namespace velmora {
namespace {

TEST(UrlEncode, KeepsOnlyTheUnreservedCharacters) {
  const struct {
    std::string_view Text;
    std::string_view Encoded;
  } cases[] = {
      {"azAZ09-._~", "azAZ09-._~"},
      {"a b&c=d+e%f/g?h#i", "a%20b%26c%3Dd%2Be%25f%2Fg%3Fh%23i"},
      {"Ines Corvo é 船", "Ines%20Corvo%20%C3%A9%20%E8%88%B9"},
      {std::string_view("\0\x1F\x7F\xFF", 4), "%00%1F%7F%FF"},
      {"", ""},
  };
  for (const auto& [text, encoded] : cases) EXPECT_EQ(UrlEncode(text), encoded) << text;
}

TEST(WWWForm, JoinsItsFieldsEncoded) {
  WWWForm form;
  form.AddField("guid", "7000001");
  form.AddField("to name", "a&b=c");
  form.AddField("empty", "");
  EXPECT_EQ(form.Data(), "guid=7000001&to%20name=a%26b%3Dc&empty=");
}

}  // namespace
}  // namespace velmora
