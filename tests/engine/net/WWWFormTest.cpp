/*
 * Checks the two ways text is encoded for a request, which differ and so cannot share expected
 * strings. UrlEncode, whose form WWWForm's data shows in both names and values, writes a space as
 * %20 with hex digits in capitals, while WithQuery writes it as + with small ones.
 */
#include <gmock/gmock.h>

#include "engine/net/HttpRequest.h"
#include "engine/net/WWWForm.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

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
  // The case that begins with a zero byte carries an explicit length of 4; built from the bare
  // literal, its view would end at once.
  for (const auto& [text, encoded] : cases) EXPECT_EQ(UrlEncode(text), encoded) << text;
}

TEST(WWWForm, JoinsItsFieldsEncoded) {
  WWWForm form;
  form.AddField("guid", "7000001");
  form.AddField("to name", "a&b=c");
  form.AddField("empty", "");
  EXPECT_EQ(form.Data(), "guid=7000001&to%20name=a%26b%3Dc&empty=");
}

// The chat's joins carry the application's key and ids in their query: each field is encoded, whatever it holds.
TEST(WithQuery, AppendsEachFieldEncoded) {
  EXPECT_EQ(
      WithQuery("http://127.0.0.1:8080/room/join_room", {{"appid", "app 1"}, {"appkey", "k&ey=#?"}, {"guid", "7"}}),
      "http://127.0.0.1:8080/room/join_room?appid=app+1&appkey=k%26ey%3d%23%3f&guid=7");
  // A base that already has a query is continued with &, not a second ?.
  EXPECT_EQ(WithQuery("http://chat.example/a?x=1", {{"grid", "world"}}), "http://chat.example/a?x=1&grid=world");
  EXPECT_EQ(WithQuery("not a url", {{"grid", "world"}}), "");
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
