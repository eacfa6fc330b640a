// The store on the page: localStorage, under "quorvel." and the name. It may
// be missing or refuse (a private window, a full quota): the game then keeps
// what is chosen for this visit only.
#include <emscripten.h>

#include <cstdlib>

#include "host/common/file_store.h"
#include "host/store.h"

namespace {

// The stored text as a malloc'd string, "" for none; null when the storage
// cannot be read.
EM_JS(char*, qv_store_read, (const char* name, int* missing), {
  try {
    const v = window.localStorage.getItem("quorvel." + UTF8ToString(name));
    HEAP32[missing >> 2] = v === null ? 1 : 0;
    return allocateUTF8(v === null ? "" : v);
  } catch (e) {
    return 0;
  }
});

EM_JS(int, qv_store_write, (const char* name, const char* text), {
  try {
    window.localStorage.setItem("quorvel." + UTF8ToString(name), UTF8ToString(text));
    return 1;
  } catch (e) {
    return 0;
  }
});

// The finished game's record to the page, which offers it as a copy and a
// download in its bar.
EM_JS(int, qv_record_ready, (const char* text), {
  if (!Module['onRecord']) return 0;
  Module['onRecord'](UTF8ToString(text));
  return 1;
});

// The oldest file dropped on the page and not yet taken, as malloc'd
// strings; 0 for none.
EM_JS(int, qv_take_dropped, (char** text, char** name), {
  var d = Module['dropped'];
  if (!d || d.length === 0) return 0;
  var f = d.shift();
  HEAP32[text >> 2] = allocateUTF8(f.text);
  HEAP32[name >> 2] = allocateUTF8(f.name);
  return 1;
});

EM_JS(void, qv_record_refused, (const char* why), {
  if (Module['onRecordRefused']) Module['onRecordRefused'](UTF8ToString(why));
});

}  // namespace

namespace host {

bool KeepFinishedGame(const std::string& text, std::string& why) {
  if (qv_record_ready(text.c_str())) return true;
  why = "the page has no place to offer it";
  return false;
}

bool RecordToReplay(std::string& text, std::string& name) {
  char *t = nullptr, *n = nullptr;
  if (!qv_take_dropped(&t, &n)) return false;
  text = t;
  name = n;
  std::free(t);
  std::free(n);
  return true;
}

void RefuseRecord(const std::string& why) { qv_record_refused(why.c_str()); }

StoreRead ReadStored(const std::string& name, std::string& text, std::string& why) {
  if (!StoreNameKnown(name)) {
    why = "no store named " + name;
    return StoreRead::Failed;
  }
  int missing = 0;
  char* read = qv_store_read(name.c_str(), &missing);
  if (!read) {
    why = "the page's storage cannot be read";
    return StoreRead::Failed;
  }
  const std::string got = read;
  std::free(read);
  if (missing) return StoreRead::Missing;
  if (got.size() > MaxStoredText) {
    why = StoredWhere(name) + ": larger than " + std::to_string(MaxStoredText) + " bytes";
    return StoreRead::Failed;
  }
  text = got;
  return StoreRead::Read;
}

bool WriteStored(const std::string& name, const std::string& text, std::string& why) {
  if (!StoreNameKnown(name)) {
    why = "no store named " + name;
    return false;
  }
  if (qv_store_write(name.c_str(), text.c_str())) return true;
  why = "the page's storage refused it (a private window, or full)";
  return false;
}

std::string StoredWhere(const std::string& name) { return "localStorage quorvel." + name; }

bool KeepsGamesByDefault() { return true; }

}  // namespace host
