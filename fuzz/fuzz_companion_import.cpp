// The import of a companion .q4 file with any bytes: nothing may reach beyond the image, and the
// document it gives saves and reopens as itself.

#include "document/Document.h"
#include "file/CompanionImport.h"
#include "file/ConfigFile.h"
#include "fuzz/FuzzSupport.h"
#include "image/FactoryDefaults.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using namespace orb;
  const fuzz::Input input = fuzz::Split(bytes, size);
  Document document;
  document.Image().SetMarketTypeRecord(input.Type());
  document.New();
  ORB_FUZZ_CHECK(document.Open("fuzz.q4", std::string(input.data)));
  const std::string saved = document.FileBytes();

  RadioImage reopened = FactoryDocument(input.Type());
  std::string comment;
  ReadConfigFile(saved, reopened, comment);
  ORB_FUZZ_CHECK(comment == document.Comment());
  ORB_FUZZ_CHECK(fuzz::CarriesTheSavedDocument(document.Image(), reopened));
  return 0;
}
