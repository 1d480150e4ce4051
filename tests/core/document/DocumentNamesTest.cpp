/*
 * Tests the string helpers that name documents. WindowCaption builds the title from a name or from
 * "Radio". JoinCommandLine rebuilds one path from its pieces. KindOfDocumentFile classifies a path
 * by its last extension, ignoring case. WithConfigurationExtension replaces or appends .480.
 * FolderOf cuts a path down to its folder for both separator styles.
 */
#include "document/DocumentNames.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

TEST(DocumentNames, CaptionShowsTheDocumentNameOrRadio) {
  EXPECT_EQ(WindowCaption("Untitled"), "ORB-Q480 [Untitled]");
  EXPECT_EQ(WindowCaption("/home/op/club.480"), "ORB-Q480 [/home/op/club.480]");
  // The flag replaces whatever name is given with Radio.
  EXPECT_EQ(WindowCaption("Untitled", true), "ORB-Q480 [Radio]");
}

TEST(DocumentNames, CommandLinePiecesAreJoinedWithSingleBlanks) {
  EXPECT_EQ(JoinCommandLine({}), "");
  EXPECT_EQ(JoinCommandLine({"/home/op/My", "Radio", "Files/club.480"}),
            "/home/op/My Radio Files/club.480");
  EXPECT_EQ(JoinCommandLine({"a.480"}), "a.480");
  // Every piece counts, an empty one included: a path that starts with a blank keeps it.
  EXPECT_EQ(JoinCommandLine({"", "lead.480"}), " lead.480");
  // An empty piece still gets its separator, so two blanks surround it.
  EXPECT_EQ(JoinCommandLine({"a", "", "b.480"}), "a  b.480");
}

// Only the extension after the final dot of the last path part counts, and it must match whole:
// .480.bak, a .480 folder, a missing dot and .4800 are all Other.
TEST(DocumentNames, FileKindsAreDecidedByExtensionWithoutRegardToCase) {
  const std::vector<std::pair<std::string, DocumentFileKind>> cases = {
      {"/x/club.480", DocumentFileKind::Configuration},
      {"/x/CLUB.480", DocumentFileKind::Configuration},
      {"/x/old.Q4", DocumentFileKind::Companion},
      {"/x/old.w4", DocumentFileKind::UnreadCompanion},
      {"/x/old.W4", DocumentFileKind::UnreadCompanion},
      {"/x/club.480.bak", DocumentFileKind::Other},
      {"/x.480/club", DocumentFileKind::Other},
      {"/x/club480", DocumentFileKind::Other},
      {"/x/club.4800", DocumentFileKind::Other},
      {"", DocumentFileKind::Other},
  };
  for (const auto& [path, kind] : cases) EXPECT_EQ(KindOfDocumentFile(path), kind) << path;
}

TEST(DocumentNames, ImportedFilesGetTheConfigurationExtension) {
  EXPECT_EQ(WithConfigurationExtension("/x/old.q4"), "/x/old.480");
  EXPECT_EQ(WithConfigurationExtension("/x/OLD.W4"), "/x/OLD.480");
  // A dot in a folder name is no extension, so .480 is appended rather than substituted.
  EXPECT_EQ(WithConfigurationExtension("/x.d/old"), "/x.d/old.480");
}

TEST(DocumentNames, FolderOfAPath) {
  EXPECT_EQ(FolderOf("/home/op/club.480"), "/home/op");
  // A root folder keeps its separator, and a bare file name has an empty folder. Drive roots keep
  // their trailing slash or backslash.
  EXPECT_EQ(FolderOf("/club.480"), "/");
  EXPECT_EQ(FolderOf("club.480"), "");
  EXPECT_EQ(FolderOf("C:\\Radio\\club.480"), "C:\\Radio");
  EXPECT_EQ(FolderOf("C:\\club.480"), "C:\\");
  EXPECT_EQ(FolderOf("C:/club.480"), "C:/");
}

}  // namespace
}  // namespace orb
