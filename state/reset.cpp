// Every global back to its start value: what start-up and the first paint leave in a fresh
// program before anything is read, sized or typed.
#include "state/state.h"

namespace tl {

void SETDEFAULTS() {
    SHUTDOWNDURATION = 4.0;
    DCLICKTIME = 0.33;
    for (TapLog* log : {&KEYTAP_BUTTON1LOG_FIRSTDETECTION, &KEYTAP_BUTTON1LOG_FORHOWLONGHOLDED,
                        &KEYTAP_BUTTON2LOG_FIRSTDETECTION, &KEYTAP_BUTTON2LOG_FORHOWLONGHOLDED,
                        &KEYTAP_BUTTON3LOG_FIRSTDETECTION, &KEYTAP_BUTTON3LOG_FORHOWLONGHOLDED,
                        &KEYTAP_BUTTON4LOG_FIRSTDETECTION, &KEYTAP_BUTTON4LOG_FORHOWLONGHOLDED,
                        &KEYTAP_BUTTON5LOG_FIRSTDETECTION, &KEYTAP_BUTTON5LOG_FORHOWLONGHOLDED,
                        &KEYTAP_BUTTON6LOG_FIRSTDETECTION, &KEYTAP_BUTTON6LOG_FORHOWLONGHOLDED,
                        &BUTTON1LOG_FIRSTDETECTION, &BUTTON1LOG_FORHOWLONGHOLDED, &BUTTON2LOG_FIRSTDETECTION,
                        &BUTTON2LOG_FORHOWLONGHOLDED}) {
        log->fill(0);
    }
    CURSORS = 30;
    CURSORE = 31;
    FRAMESPERSECOND = 500;
    STEPPING = 10;
    NORMALFRGR = 3;
    NORMALBCKGR = 0;
    INVERSEFRGR = 0;
    INVERSEBCKGR = 3;
    PAGESCROLLBENCHMARK = 0;
    LINESCROLLBENCHMARK = 0;
    GRAPHICORTEXTFLAG = 0;
}

void resetState() {
    // colours.h
    NORMALFRGR = {};
    NORMALBCKGR = {};
    INVERSEFRGR = {};
    INVERSEBCKGR = {};
    // combo_flags.h
    LSHIFT_RSHIFT = {};
    LCTRL_RCTRL = {};
    LALT_RALT = {};
    LALT_HOME = {};
    LALT_END = {};
    LALT_INS = {};
    LALT_DEL = {};
    LALT_PGUP = {};
    LALT_PGDN = {};
    LALT_LEFT = {};
    LALT_RIGHT = {};
    LALT_UP = {};
    LALT_DOWN = {};
    RALT_HOME = {};
    RALT_END = {};
    RALT_INS = {};
    RALT_DEL = {};
    RALT_PGUP = {};
    RALT_PGDN = {};
    RALT_LEFT = {};
    RALT_RIGHT = {};
    RALT_UP = {};
    RALT_DOWN = {};
    LSHIFT_HOME = {};
    LSHIFT_END = {};
    LSHIFT_INS = {};
    LSHIFT_DEL = {};
    LSHIFT_PGUP = {};
    LSHIFT_PGDN = {};
    LSHIFT_LEFT = {};
    LSHIFT_RIGHT = {};
    LSHIFT_UP = {};
    LSHIFT_DOWN = {};
    RSHIFT_HOME = {};
    RSHIFT_END = {};
    RSHIFT_INS = {};
    RSHIFT_DEL = {};
    RSHIFT_PGUP = {};
    RSHIFT_PGDN = {};
    RSHIFT_LEFT = {};
    RSHIFT_RIGHT = {};
    RSHIFT_UP = {};
    RSHIFT_DOWN = {};
    LCTRL_HOME = {};
    LCTRL_END = {};
    LCTRL_INS = {};
    LCTRL_DEL = {};
    LCTRL_PGUP = {};
    LCTRL_PGDN = {};
    LCTRL_LEFT = {};
    LCTRL_RIGHT = {};
    LCTRL_UP = {};
    LCTRL_DOWN = {};
    RCTRL_HOME = {};
    RCTRL_END = {};
    RCTRL_INS = {};
    RCTRL_DEL = {};
    RCTRL_PGUP = {};
    RCTRL_PGDN = {};
    RCTRL_LEFT = {};
    RCTRL_RIGHT = {};
    RCTRL_UP = {};
    RCTRL_DOWN = {};
    LSHIFT_LCTRL_HOME = {};
    LSHIFT_LCTRL_END = {};
    LSHIFT_LCTRL_INS = {};
    LSHIFT_LCTRL_DEL = {};
    LSHIFT_LCTRL_PGUP = {};
    LSHIFT_LCTRL_PGDN = {};
    LSHIFT_LCTRL_LEFT = {};
    LSHIFT_LCTRL_RIGHT = {};
    LSHIFT_LCTRL_UP = {};
    LSHIFT_LCTRL_DOWN = {};
    LSHIFT_BACKSPACE = {};
    LSHIFT_TAB = {};
    LSHIFT_SPACE = {};
    LSHIFT_ESC = {};
    LSHIFT_ENTER = {};
    RSHIFT_BACKSPACE = {};
    RSHIFT_TAB = {};
    RSHIFT_SPACE = {};
    RSHIFT_ESC = {};
    RSHIFT_ENTER = {};
    LCTRL_SPACE = {};
    LCTRL_ENTER = {};
    RCTRL_SPACE = {};
    RCTRL_ENTER = {};
    // cursor.h
    CRY = {};
    CRX = {};
    CRYOLD = {};
    CRXOLD = {};
    CURRENTLINE = {};
    CURSORS = {};
    CURSORE = {};
    CRXINFO = {};
    CRYINFO = {};
    GETCL = {};
    // detection.h
    MUSTBELONGSSIGNED = {};
    X = {};
    KEYTAP_BUTTONDOWN1 = {};
    KEYTAP_BUTTONDOWN2 = {};
    KEYTAP_BUTTONDOWN3 = {};
    KEYTAP_BUTTONDOWN4 = {};
    KEYTAP_BUTTONDOWN5 = {};
    KEYTAP_BUTTONDOWN6 = {};
    KEYTAP_PREVCLICK1 = {};
    KEYTAP_PREVCLICK2 = {};
    KEYTAP_PREVCLICK3 = {};
    KEYTAP_PREVCLICK4 = {};
    KEYTAP_PREVCLICK5 = {};
    KEYTAP_PREVCLICK6 = {};
    KEYTAP_FORHOWLONGWASPRESSED1 = {};
    KEYTAP_FORHOWLONGWASPRESSED2 = {};
    KEYTAP_FORHOWLONGWASPRESSED3 = {};
    KEYTAP_FORHOWLONGWASPRESSED4 = {};
    KEYTAP_FORHOWLONGWASPRESSED5 = {};
    KEYTAP_FORHOWLONGWASPRESSED6 = {};
    PREVCLICK1 = {};
    PREVCLICK2 = {};
    FORHOWLONGWASPRESSED1 = {};
    FORHOWLONGWASPRESSED2 = {};
    SAVEMOUSEX2 = {};
    SAVEMOUSEY2 = {};
    SAVEMOUSEXR = {};
    SAVEMOUSEYR = {};
    ASIFITISINKEY = {};
    FULLS_FLAG = {};
    // folders.h
    REVISION = {};
    REVDATE = {};
    PSPLIKE = {};
    PATHTOENGAGE = {};
    // geometry.h
    XDIMCOL = {};
    YDIMROW = {};
    GRAPHICORTEXTFLAG = {};
    FILEARRAYWINDOW = {};
    FILE_FRAME_Y = {};
    FILE_FRAME_X = {};
    // input.h
    ISTILDERELEASED = {};
    ISSLASHRELEASED = {};
    ISF12RELEASED_FLAG = {};
    ISF1RELEASED_FLAG = {};
    ISF2RELEASED_FLAG = {};
    ISF3RELEASED_FLAG = {};
    ISF4RELEASED_FLAG = {};
    ISENTERRELEASED_FLAG = {};
    ISBUTTON3RELEASED_FLAG = {};
    DOUBLE_LSHIFTKEY = {};
    DOUBLE_LCTRLKEY = {};
    DOUBLE_LALTKEY = {};
    DOUBLE_RALTKEY = {};
    DOUBLE_RSHIFTKEY = {};
    DOUBLE_RCTRLKEY = {};
    KEYTAP_BUTTON1LOG_FIRSTDETECTION = {};
    KEYTAP_BUTTON1LOG_FORHOWLONGHOLDED = {};
    KEYTAP_BUTTON2LOG_FIRSTDETECTION = {};
    KEYTAP_BUTTON2LOG_FORHOWLONGHOLDED = {};
    KEYTAP_BUTTON3LOG_FIRSTDETECTION = {};
    KEYTAP_BUTTON3LOG_FORHOWLONGHOLDED = {};
    KEYTAP_BUTTON4LOG_FIRSTDETECTION = {};
    KEYTAP_BUTTON4LOG_FORHOWLONGHOLDED = {};
    KEYTAP_BUTTON5LOG_FIRSTDETECTION = {};
    KEYTAP_BUTTON5LOG_FORHOWLONGHOLDED = {};
    KEYTAP_BUTTON6LOG_FIRSTDETECTION = {};
    KEYTAP_BUTTON6LOG_FORHOWLONGHOLDED = {};
    BUTTONDOWN1 = {};
    BUTTONDOWN2 = {};
    MWHEEL = {};
    BUTTON1LOG_FIRSTDETECTION = {};
    BUTTON1LOG_FORHOWLONGHOLDED = {};
    BUTTON2LOG_FIRSTDETECTION = {};
    BUTTON2LOG_FORHOWLONGHOLDED = {};
    DOUBLE_LEFTCLICK = {};
    DOUBLE_RIGHTCLICK = {};
    SHUTDOWNISNOLONGER = {};
    SHUTDOWNISNOLONGERR = {};
    RIGHTHOLDFIRED = {};
    // listing.h
    FILEARRAY = {};
    FILEARRAY_TREE = {};
    FILEARRAY_FILTERFASTER = {};
    FILECOUNT = {};
    FILECOUNT_DIR = {};
    FILECOUNT_TREE = {};
    FILECOUNT_FILTER = {};
    FIELDLINELEN = {};
    FIELDLINENUM = {};
    FIELDLINENUM_DIR = {};
    FIELDLINENUM_TREE = {};
    FIELDLINENUM_FILTER = {};
    POSIX_FILEDIRCOUNT = {};
    POSIX_DIRCOUNT = {};
    POSIX_FILECOUNT = {};
    TOTALSIZE = {};
    FLD = {};
    FLS = {};
    FILETY = {};
    FILESI = {};
    FILESIRAW = {};
    FILETM = {};
    FILENA = {};
    WHICHCOLUMNISSORTED = {};
    // panels.h
    SHOWRIGHTSIDEPANEL = {};
    RIGHTSIDEPANELFLAG = {};
    RIBBONFLAG = {};
    SCROLLBARFLAG = {};
    HORMP = {};
    VERMP = {};
    // pool.h
    MHANDLEXMM = {};
    POOLTOHOUSEPATHS_MAXSIZE = {};
    POOLTOHOUSEPATHS_REALSIZE = {};
    ENTRIES = {};
    FFF = {};
    // settings.h
    LINE1 = {};
    LINE2 = {};
    LINE3 = {};
    LINE4 = {};
    WAITINGFORAKEY = {};
    FNTHANDLE = {};
    FNTHANDLEF = {};
    FNTHANDLED = {};
    FNTHANDLES = {};
    FNTHANDLEV = {};
    FNTHANDLEC = {};
    FNTHANDLE4 = {};
    FNTHANDLET = {};
    FNTHANDLE8 = {};
    FNTHANDLEA = {};
    FNTHANDLEJ = {};
    // shared_scalars.h
    POPULARFORMATS = {};
    I = {};
    J = {};
    MUMBOJUMBO = {};
    NEEDLE = {};
    HAYSTACK = {};
    ELAPSEDTIME = {};
    // timing.h
    FRAMESPERSECOND = {};
    STEPPING = {};
    LASTHIT = {};
    SHUTDOWNDURATION = {};
    DCLICKTIME = {};
    TIMESCROLLA = {};
    TIMESCROLLB = {};
    LINESCROLLBENCHMARK = {};
    PAGESCROLLBENCHMARK = {};
    // view.h
    DIRORTREE_FLAG = {};
    TREEDUMPPOOLFLAG = {};
    TREEDUMPPOOL_DIRONLYFLAG = {};
    FILTER_APPLY_FLAG = {};

    // The start values
    SETDEFAULTS();
    XDIMCOL = defaultListColumns;
    YDIMROW = defaultListRows;
    FIELDLINELEN = 19;
    DIRORTREE_FLAG = -1;
    TREEDUMPPOOLFLAG = 1;
    FILE_FRAME_X = FILE_FRAME_Y = 1;
    CRX = CRY = CRXOLD = CRYOLD = 1;
    CURRENTLINE = 1;
}

}  // namespace tl
