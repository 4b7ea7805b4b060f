// Every text slot of the program: owner (which loader reads it), section of
// the language file, key and English default. The key is also the name of
// the slot. X(owner, section, key, english)
#pragma once

#define QUILLON_STRING_TABLE(X)                                                                              \
  X(Framework, MainForm, SRepairTabCaption, "&Repair")                                                       \
  X(Framework, MainForm, SBatchRepairTabCaption, "&Batch Repair")                                            \
  X(Framework, MainForm, SOptionsTabCaption, "&Options")                                                     \
  X(Framework, MainForm, SAboutTabCaption, "&About")                                                         \
  X(Framework, MainForm, SSelSrcFileLabel, "Select &PDF file to be repaired:")                               \
  X(Framework, MainForm, SSelDstFileLabel, "O&utput fixed file as:")                                         \
  X(Framework, MainForm, SStartRepairCaption, "&Start Repair")                                               \
  X(Framework, MainForm, SStopRepairCaption, "&Stop Repair")                                                 \
  X(Framework, MainForm, SGaugePercentCompleted, "%u%% completed")                                           \
  X(Framework, MainForm, SConsumedTimePromptLabel, "Time consumed:  ")                                       \
  X(Framework, MainForm, SConsumedTimeLabel, "\"%d day(s)\" h \"hour(s)\" n \"minute(s) \"")                 \
  X(Framework, MainForm, SRepairLogPrompt, "Repair process log:")                                            \
  X(Framework, MainForm, SSaveLogCaption, "Save &Log")                                                       \
  X(Framework, MainForm, SFacebookCaption, "Follo&w us on Facebook")                                         \
  X(Framework, MainForm, SFeedbackCaption, "&Feedback")                                                      \
  X(Framework, MainForm, SBatchFileListPromptLabel, "List of files to be re&paired:")                        \
  X(Framework, MainForm, SBatchSrcFileNameColumn, "Source File Name")                                        \
  X(Framework, MainForm, SBatchDstFileNameColumn, "Target File Name")                                        \
  X(Framework, MainForm, SBatchRepairStatusColumn, "Repair Status")                                          \
  X(Framework, MainForm, SBatchFileProgressLabel, "Current file:")                                           \
  X(Framework, MainForm, SBatchTotalProgressLabel, "All files:")                                             \
  X(Framework, MainForm, SAddFilesCaption, "Ad&d Files")                                                     \
  X(Framework, MainForm, SSearchFilesCaption, "Search F&iles")                                               \
  X(Framework, MainForm, SRemoveFilesCaption, "Re&move Files")                                               \
  X(Framework, MainForm, SRemoveAllCaption, "Remov&e All")                                                   \
  X(Framework, MainForm, SOptionsSubTabCaption, "Op&tions")                                                  \
  X(Framework, MainForm, SAdvancedOptionsSubTabCaption, "Ad&vanced Options")                                 \
  X(Framework, MainForm, STempDirPromptLabel, "Dire&ctory for temporary files:")                             \
  X(Framework, MainForm, SInternalBufSizeLabel, "I&nternal Processing Buffer Size:")                         \
  X(Framework, MainForm, SSizeByteUnit, "Bytes")                                                             \
  X(Framework, MainForm, SAutoUpdate, "Auto check and apply product &updates")                               \
  X(Framework, MainForm, SLanguagePromptLabel, "&Language:")                                                 \
  X(Framework, MainForm, SVersionPrompt, "Version:")                                                         \
  X(Framework, MainForm, SCopyright, "Copyright (C) 2008-%d Quillon Software. All rights reserved.")         \
  X(Framework, MainForm, SCopyrightNotice1,                                                                  \
    "Warning: this computer program is protected by copyright law and international treaties. ")             \
  X(Framework, MainForm, SCopyrightNotice2,                                                                  \
    "Unauthorized reproduction or distribution of this program, or any portion of it, may result in severe " \
    "civil and criminal penalties, ")                                                                        \
  X(Framework, MainForm, SCopyrightNotice3,                                                                  \
    "and will be prosecuted to the maximum extent possible under the law.")                                  \
  X(Framework, MainForm, SHomepagePrompt, "Product Homepage:")                                               \
  X(Framework, MainForm, SSupportCenterPrompt, "Support Center:")                                            \
  X(Framework, MainForm, SSupportEmailPrompt, "Support E-Mail:")                                             \
  X(Product, MainForm, SOpenFilter, "Adobe PDF files (*.pdf)|*.pdf|All files (*.*)|*.*")                     \
  X(Product, MainForm, SSaveFilter, "Adobe PDF files (*.pdf)|*.pdf|All files (*.*)|*.*")                     \
  X(Product, MainForm, SOpenFixedFileOption, "Op&en the fixed file when finished")                           \
  X(Product, MainForm, SOutputPDFVersion, "O&utput PDF file version:")                                       \
  X(Framework, MainFormHint, SbtnRepairTabHint, "Repair a single PDF file")                                  \
  X(Framework, MainFormHint, SbtnBatchRepairTabHint, "Repair a batch of PDF files")                          \
  X(Framework, MainFormHint, SbtnOptionsTabHint, "Set repair options")                                       \
  X(Framework, MainFormHint, SbtnAboutTabHint, "Detailed information about the product")                     \
  X(Framework, MainFormHint, StxtSrcFileHint, "Input PDF file to be repaired")                               \
  X(Framework, MainFormHint, SbtnSrcMoreHint, "Browse and select PDF file to be repaired")                   \
  X(Framework, MainFormHint, SbtnSrcSearchHint, "Search PDF file to be repaired on local computer")          \
  X(Framework, MainFormHint, StxtDstFileHint, "Input output fixed PDF file")                                 \
  X(Framework, MainFormHint, SbtnDstMoreHint, "Browse and select fixed PDF file")                            \
  X(Framework, MainFormHint, SbtnAddFilesHint, "Add one or multiple PDF files to list")                      \
  X(Framework, MainFormHint, SbtnSearchFilesHint, "Search and add one or multiple PDF files to list")        \
  X(Framework, MainFormHint, SbtnRemoveFilesHint, "Remove selected PDF files from list")                     \
  X(Framework, MainFormHint, SbtnRemoveAllHint, "Remove all PDF files in list")                              \
  X(Framework, WarningMessages, SFileExistWarning,                                                           \
    "Warning 1: A file named '%s' already exists. Overwrite it?")                                            \
  X(Framework, WarningMessages, SDstFileExtWarning,                                                          \
    "Warning 2: Extension of destination file '%s' is invalid! Still proceed?")                              \
  X(Framework, WarningMessages, SFreeSpacesNotEnoughForDstWarning,                                           \
    "Warning 3: Free spaces on drive '%s' may not be enough for destination file '%s'! Still proceed?")      \
  X(Framework, WarningMessages, SPathNotExistWarning,                                                        \
    "Warning 4: The path '%s' for destination file '%s' does not exist. Create it?")                         \
  X(Framework, WarningMessages, SFreeSpacesNotEnoughForTempFileWarning,                                      \
    "Warning 7: Free spaces on drive '%s' may not be enough for temporary files! Still proceed?")            \
  X(Framework, WarningMessages, SAbortRepairWarning,                                                         \
    "The repair process is still in progress. Are you sure to abort it?")                                    \
  X(Framework, WarningMessages, SAbortBatchRepairWarning,                                                    \
    "The batch repair process is still in progress. Are you sure to abort it?")                              \
  X(Framework, WarningMessages, SQuitDuringRepairWarning,                                                    \
    "A repair is still in progress. Stop it and quit?")                                                      \
  X(Framework, ErrorMessages, SOpenFileError, "Cannot open file '%s'!")                                      \
  X(Framework, ErrorMessages, SCreateDirError, "Cannot create the directory '%s'!")                          \
  X(Framework, ErrorMessages, SEmptySrcFileError, "Please select or input the file to be repaired!")         \
  X(Framework, ErrorMessages, SSrcFileNotExistError, "'%s' does not exist! Please select an existing file!") \
  X(Framework, ErrorMessages, SEmptyDstFileError, "Please input the fixed file name!")                       \
  X(Framework, ErrorMessages, SSameSrcDstFileError,                                                          \
    "'%s' is the file to be repaired itself! Please input another name for the fixed file!")                 \
  X(Framework, MiscMessages, SFOpenRunError, "Cannot open the file '%s'!")                                   \
  X(Framework, BatchRepair, SAddFileToList, "Please add files to the list first!")                           \
  X(Framework, BatchRepair, SFileExistInList, "File already exists in the list!")                            \
  X(Framework, BatchRepair, SNumberOfFilesRepaired,                                                          \
    "%d file(s) repaired completely, %d in part, %d failed, %d skipped.")                                    \
  X(Framework, BatchRepair, SStatusNotRepaired, "Not Repaired")                                              \
  X(Framework, BatchRepair, SStatusFailed, "Failed")                                                         \
  X(Framework, BatchRepair, SStatusAborted, "Aborted")                                                       \
  X(Framework, BatchRepair, SStatusSkipped, "Skipped")                                                       \
  X(Framework, BatchRepair, SStatusRepaired, "Repaired")                                                     \
  X(Framework, BatchRepair, SStatusPartial, "Partial")                                                       \
  X(Framework, TempDirectory, SSelectTempDirectory, "Select directory for temporary files:")                 \
  X(Framework, TempDirectory, SCreateTempDirPrompt,                                                          \
    "Temporary directory '%s' does not exist! Create it now?")                                               \
  X(Framework, TempDirectory, SCreateTempDirError, "Cannot create temporary directory '%s'!")                \
  X(Framework, RepairLog, SInfoSectionTitle, "Version, system and setting information:")                     \
  X(Framework, RepairLog, SLogSectionTitle, "Log:")                                                          \
  X(Framework, RepairLog, SRepairStart, "Start repair process ...")                                          \
  X(Framework, RepairLog, SRepairEnd, "Repair process completes.")                                           \
  X(Framework, RepairLog, SRepairSrcFile, "File to be repaired: '%s'; File size: %.0n bytes")                \
  X(Framework, RepairLog, SRepairDstFile, "Output fixed file as: '%s'")                                      \
  X(Framework, RepairLog, SRepairAbort, "Abort repairing file '%s'.")                                        \
  X(Framework, RepairLog, SRepairSkip, "Skip repairing file '%s'.")                                          \
  X(Framework, RepairLog, SRepairFail, "Fail to repair file '%s'!")                                          \
  X(Framework, RepairLog, SRepairUserAbort, "User aborts the repair process.")                               \
  X(Product, RepairLog, SPlaceFixedFileError, "Cannot save the fixed file as '%s': %s")                      \
  X(Framework, RepairLog, SBatchRepairStart, "Start batch repair process ...")                               \
  X(Framework, RepairLog, SBatchRepairEnd, "Batch repair process completes.")                                \
  X(Framework, RepairLog, SBatchRepairAbort, "Batch repair process aborts.")                                 \
  X(Framework, RepairLog, SBatchRepairFileCount, "Total file(s) to be repaired: %d.")                        \
  X(Framework, RepairLog, SConsumedTime,                                                                     \
    "\"Consumed time: %d day(s)\" h \"hour(s)\" n \"minute(s)\" s \"second(s)\" z \"millisecond(s).\"")      \
  X(Framework, RepairLog, SBatchConsumedTime,                                                                \
    "\"Batch repair consumed time: %d day(s)\" h \"hour(s)\" n \"minute(s)\" s \"second(s)\" z "             \
    "\"millisecond(s).\"")                                                                                   \
  X(Framework, RepairLog, SIncludeSysInfoCaption, "Include S&ystem Information")                             \
  X(Framework, RepairLog, SIncludeSysInfoHint, "Include system information in the log file")                 \
  X(Framework, RepairLog, SLogFileFilter, "Log files (*.log)|*.log")                                         \
  X(Product, FullMsgForm, SRepairSuccess, "File '%s' has been repaired successfully!")                       \
  X(Product, FullMsgForm, SRepairIncomplete, "File '%s' has been repaired, but not completely!")             \
  X(Product, RepairReport, SReportPages, "Pages recovered: %d of %d")                                        \
  X(Product, RepairReport, SReportRegions, "Damaged regions skipped: %d")                                    \
  X(Product, RepairReport, SReportReferences, "References lost: %d")                                         \
  X(Product, RepairReport, SReportFonts, "Fonts substituted: %d")                                            \
  X(Product, RepairReport, SReportEntries, "Page entries removed: %d")                                       \
  X(Product, RepairReport, SVerdictIntact, "The document was intact.")                                       \
  X(Product, RepairReport, SVerdictRepaired, "Damage was found and repaired.")                               \
  X(Product, RepairReport, SVerdictPartial,                                                                  \
    "The repair is partial: pages, their content or their fonts are missing.")                               \
  X(Product, RepairReport, SReasonNoObjects, "Failed: no PDF object could be read from the file.")           \
  X(Product, RepairReport, SReasonNoPage, "Failed: no page of the document could be found.")                 \
  X(Product, RepairReport, SReasonNotDecrypted, "The document is encrypted and could not be decrypted.")     \
  X(Product, RepairReport, SReasonCancelled, "Failed: the repair was cancelled.")                            \
  X(Product, RepairReport, SReasonError, "Failed: the repair was ended by an error.")                        \
  X(Product, PreviewForm, SPreviewCaption, "Pre&view")                                                       \
  X(Product, PreviewForm, SPreviewTitle, "Preview of the repaired document")                                 \
  X(Product, PreviewForm, SPreviewPage, "Page %d")                                                           \
  X(Product, PreviewForm, SPreviewContentLost, "Content lost")                                               \
  X(Product, PreviewForm, SPreviewFontsLost, "Fonts lost")                                                   \
  X(Product, PreviewForm, SPreviewCannotRender, "This page could not be drawn.")                             \
  X(Product, PreviewForm, SPreviewCannotOpen, "The document '%s' could not be opened for the preview.")      \
  X(Product, PreviewForm, SOpenCaption, "&Open")                                                             \
  X(Product, PreviewForm, SZoomInCaption, "Zoom &In")                                                        \
  X(Product, PreviewForm, SZoomOutCaption, "Zoom O&ut")                                                      \
  X(Product, PreviewForm, SPageViewTitle, "Page %d of %d")                                                   \
  X(Framework, CommonButtons, SCloseCaption, "&Close")                                                       \
  X(Framework, CommonButtons, SYesCaption, "&Yes")                                                           \
  X(Framework, CommonButtons, SNoCaption, "&No")                                                             \
  X(Framework, CommonButtons, SAbortCaption, "&Abort")                                                       \
  X(Framework, CommonButtons, SHelpCaption, "&Help")                                                         \
  X(Framework, SearchForm, SSearchTitle, "Search for PDF files to be repaired")                              \
  X(Framework, SearchForm, SSearchFileNamePrompt, "Search for &files named:")                                \
  X(Framework, SearchForm, SSearchFileFilter, "Adobe PDF files (*.pdf)|*.pdf")                               \
  X(Framework, SearchForm, SSearchInPrompt, "Search &in:")                                                   \
  X(Framework, SearchForm, SDefaultSearchDirItem, "Local Harddrives (%s)")                                   \
  X(Framework, SearchForm, SSelDirDlgCaption, "Select Directory:")                                           \
  X(Framework, SearchForm, SSearchSubDirs, "Search Su&bfolders")                                             \
  X(Framework, SearchForm, SStartSearchCaption, "&Start Search")                                             \
  X(Framework, SearchForm, SStopSearchCaption, "&Stop Search")                                               \
  X(Framework, SearchForm, SAdvOptionsPrompt, "Advanced O&ptions")                                           \
  X(Framework, SearchForm, SAdvOptionsFileSize, "File Size")                                                 \
  X(Framework, SearchForm, SAdvOptionsAtLeast, "A&t least")                                                  \
  X(Framework, SearchForm, SAdvOptionsAtMost, "At &most")                                                    \
  X(Framework, SearchForm, SSizeKBUnit, "KB")                                                                \
  X(Framework, SearchForm, SAdvOptionsFileAttr, "File Attributes")                                           \
  X(Framework, SearchForm, SAdvOptionsReadOnly, "Read onl&y")                                                \
  X(Framework, SearchForm, SAdvOptionsHidden, "Hi&dden")                                                     \
  X(Framework, SearchForm, SAdvOptionsFileTime, "File Time")                                                 \
  X(Framework, SearchForm, SAdvOptionsCreatedIn, "C&reated in")                                              \
  X(Framework, SearchForm, SAdvOptionsLastAccessedIn, "&Last Accessed in")                                   \
  X(Framework, SearchForm, SAdvOptionsModifiedIn, "M&odified in")                                            \
  X(Framework, SearchForm, SDays, "days")                                                                    \
  X(Framework, SearchForm, SFoundFileCount, "%d file(s) found")                                              \
  X(Framework, SearchForm, SCurSearchDirPrompt, "Current search in: ")                                       \
  X(Framework, SearchForm, SSearchResultsPrompt, "Search Res&ults:")                                         \
  X(Framework, SearchForm, SSearchResultNameCol, "File Name")                                                \
  X(Framework, SearchForm, SSearchResultDirCol, "Directory")                                                 \
  X(Framework, SearchForm, SSearchResultSizeCol, "Size(bytes)")                                              \
  X(Framework, SearchForm, SSearchResultCreatedCol, "Created")                                               \
  X(Framework, SearchForm, SSearchResultLastAccessedCol, "Last Accessed")                                    \
  X(Framework, SearchForm, SSearchResultLastModifiedCol, "Last Modified")                                    \
  X(Framework, SearchForm, SAddSelectedCaption, "&Add Selected")                                             \
  X(Framework, SearchForm, SSelectAllCaption, "S&elect All")                                                 \
  X(Framework, SearchForm, SUnselectAllCaption, "U&nselect All")                                             \
  X(Framework, SearchFormMessages, SInvalidMinMaxFileSize,                                                   \
    "For file size, at least value must be less than or equal to at most value! Please correct the values!") \
  X(Framework, SearchFormMessages, SSearchCancelled, "Search is cancelled by the user!")                     \
  X(Framework, SearchFormMessages, SSearchCompleted, "Search is completed. %d file(s) found.")               \
  X(Framework, SearchFormMessages, SSelSearchFile,                                                           \
    "Please select the file(s) to be repaired from the search results!")                                     \
  X(Framework, SearchFormMessages, SCancelSearchConfirm,                                                     \
    "Cancel the current search and close the search window?")                                                \
  X(Framework, SearchFormHints, ScmbDirectoryHint, "Select or input the folder where file is searched")      \
  X(Framework, SearchFormHints, SbtnSelectDirHint, "Browse and select the folder where file is searched")    \
  X(Framework, SearchFormHints, SbtnAdvOptionsHint, "Show/Hide advanced search options")                     \
  X(Framework, SearchFormHints, SgbFileSizeHint, "Search criteria on file size")                             \
  X(Framework, SearchFormHints, SchkFileMinSizeHint, "If selected, file size must >= xxx KB")                \
  X(Framework, SearchFormHints, SchkFileMaxSizeHint, "If selected, file size must <= xxx KB")                \
  X(Framework, SearchFormHints, SgbFileAttrHint, "Search criteria on file attributes")                       \
  X(Framework, SearchFormHints, SchkFileReadOnlyAttrHint, "If selected, file must be read-only")             \
  X(Framework, SearchFormHints, SchkFileHiddenAttrHint, "If selected, only hidden file will be searched")    \
  X(Framework, SearchFormHints, SgbFileTimeHint, "Search criteria on file time")                             \
  X(Framework, SearchFormHints, SchkFileCreatedTimeHint,                                                     \
    "If selected, file must be created in specified days")                                                   \
  X(Framework, SearchFormHints, SchkFileLastAccessedTimeHint,                                                \
    "If selected, file is last accessed in specified days")                                                  \
  X(Framework, SearchFormHints, SchkFileModifiedTimeHint,                                                    \
    "If selected, file must be modified in specified days")                                                  \
  X(Framework, SearchFormHints, SSearchbtnAddSelectedHint,                                                   \
    "Close search window and add selected found files")                                                      \
  X(Framework, SearchFormHints, SSearchbtnSelectAllHint, "Select all found files")                           \
  X(Framework, SearchFormHints, SSearchbtnUnselectAllHint, "Unselect all found files")                       \
  X(Framework, SearchFormHints, SSearchbtnCloseHint, "Close search window without adding any found files")   \
  X(Framework, CommandLine, SCmdUsage, "Usage: %s [-O] [-E] [FILE]")                                         \
  X(Framework, CommandLine, SCmdFileArg, "the PDF file to repair at once")                                   \
  X(Framework, CommandLine, SCmdOpenFixedSwitch, "open the fixed file when the repair is finished")          \
  X(Framework, CommandLine, SCmdExitSwitch, "end the program after the repair")                              \
  X(Framework, CommandLine, SCmdHelpSwitch, "show this help and end")                                        \
  X(Framework, CommandLine, SCmdVersionSwitch, "show the version and end")                                   \
  X(Framework, AutoUpdate, SCheckUpdateFormTitle, "Check for Update...")                                     \
  X(Framework, AutoUpdate, SCheckUpdatePrompt, "Check for product updates. Please wait ...")                 \
  X(Framework, AutoUpdate, SNewVersionFormTitle, "New Version Available")                                    \
  X(Framework, AutoUpdate, SNewVersionAvailablePrompt,                                                       \
    "<B>A new version(%s) is available. Please find the what's new information below:</B>")                  \
  X(Framework, AutoUpdate, SUpgradePrompt, "<B>Would you like to upgrade to the latest version?</B>")        \
  X(Framework, AutoUpdate, SNoWhatsNewInfoAvailable, "Sorry but no what's new information available!")       \
  X(Framework, AutoUpdate, SDownloadFormTitle, "Download File...")                                           \
  X(Framework, AutoUpdate, SDownloadProgress,                                                                \
    "Download file from %s ...<BR><BR><B>%.0n bytes downloaded</B>")                                         \
  X(Framework, AutoUpdate, SAbortDownloadPrompt, "Would you like to abort the download process?")            \
  X(Framework, AutoUpdate, SDownloadSuccessfully,                                                            \
    "Download completed successfully. Would you like to install the latest version now?")                    \
  X(Framework, AutoUpdate, SDownloadFailed, "Error: Download failed!")                                       \
  X(Framework, AutoUpdate, SLaunchEXEError, "Error: Cannot launch the installer!")                           \
  X(Product, PasswordForm, SPasswordFormTitle, "Password Required")                                          \
  X(Product, PasswordForm, SPasswordPrompt, "The file '%s' is encrypted. Enter its password to repair it:")  \
  X(Product, PasswordForm, SPasswordLabel, "&Password:")                                                     \
  X(Product, PasswordForm, SPasswordRetry, "The password did not open the file. Please try again.")

// The built-in English standard texts of windows and message boxes.
#define QUILLON_STANDARD_RES_STRINGS(X)       \
  X(MI_MINCAPTION, "Mi&nimize")               \
  X(MI_MAXCAPTION, "Ma&ximize")               \
  X(MI_CLOSECAPTION, "&Close")                \
  X(MI_RESTORECAPTION, "&Restore")            \
  X(MI_MINTOTRAYCAPTION, "Minimize to &Tray") \
  X(MI_ROLLUPCAPTION, "Ro&llUp")              \
  X(MINBUTTON_HINT, "Minimize")               \
  X(MAXBUTTON_HINT, "Maximize")               \
  X(CLOSEBUTTON_HINT, "Close")                \
  X(TRAYBUTTON_HINT, "Minimize to Tray")      \
  X(ROLLUPBUTTON_HINT, "Roll Up")             \
  X(MENUBUTTON_HINT, "System menu")           \
  X(RESTORE_HINT, "Restore")                  \
  X(EDIT_UNDO, "Undo")                        \
  X(EDIT_COPY, "Copy")                        \
  X(EDIT_CUT, "Cut")                          \
  X(EDIT_PASTE, "Paste")                      \
  X(EDIT_DELETE, "Delete")                    \
  X(EDIT_SELECTALL, "Select All")             \
  X(MSG_BTN_YES, "&Yes")                      \
  X(MSG_BTN_NO, "&No")                        \
  X(MSG_BTN_OK, "OK")                         \
  X(MSG_BTN_CANCEL, "Cancel")                 \
  X(MSG_BTN_ABORT, "&Abort")                  \
  X(MSG_BTN_RETRY, "&Retry")                  \
  X(MSG_BTN_IGNORE, "&Ignore")                \
  X(MSG_BTN_ALL, "&All")                      \
  X(MSG_BTN_NOTOALL, "N&o to All")            \
  X(MSG_BTN_YESTOALL, "Yes to &All")          \
  X(MSG_BTN_HELP, "&Help")                    \
  X(MSG_CAP_WARNING, "Warning")               \
  X(MSG_CAP_ERROR, "Error")                   \
  X(MSG_CAP_INFORMATION, "Information")       \
  X(MSG_CAP_CONFIRM, "Confirm")
