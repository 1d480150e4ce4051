// The .480 reader and the document's Open with any bytes: nothing may reach beyond the image.

#include "document/Document.h"
#include "file/ConfigFile.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const orb::fuzz::Input input = orb::fuzz::Split(bytes, size);
  orb::Document document;
  document.Image().SetMarketTypeRecord(input.Type());
  document.New();
  orb::RadioImage image = document.Image();
  std::string comment;
  orb::ReadConfigFile(input.data, image, comment);
  orb::WriteConfigFile(image, comment);

  // Open gives the same document, and a changed one is never half replaced.
  ORB_FUZZ_CHECK(document.Open("fuzz.480", std::string(input.data)));
  ORB_FUZZ_CHECK(document.Comment() == comment);
  ORB_FUZZ_CHECK(document.FileBytes() == orb::WriteConfigFile(image, comment));
  return 0;
}
