// A document opened from any bytes, saved and opened again, is the same document: every item
// and every record the file carries comes back, whatever its text holds (a header's text in a
// menu item included).

#include "file/ConfigFile.h"
#include "fuzz/FuzzSupport.h"
#include "image/FactoryDefaults.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using namespace orb;
  const fuzz::Input input = fuzz::Split(bytes, size);
  RadioImage opened = FactoryDocument(input.Type());
  std::string comment;
  ReadConfigFile(input.data, opened, comment);
  const std::string saved = WriteConfigFile(opened, comment);

  RadioImage reopened = FactoryDocument(input.Type());
  std::string reopenedComment;
  ReadConfigFile(saved, reopened, reopenedComment);
  ORB_FUZZ_CHECK(reopenedComment == comment);
  ORB_FUZZ_CHECK(fuzz::CarriesTheSavedDocument(opened, reopened));
  return 0;
}
