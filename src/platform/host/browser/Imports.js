// The functions of Imports.h, which the linker builds into the game's module.
mergeInto(LibraryManager.library, {
  PagePreparePicture: function (file) {
    return Module.pictures.prepare(UTF8ToString(file));
  },

  PageUploadPicture: function (file) {
    Module.pictures.upload(UTF8ToString(file), GLctx);
  },

  PageReadItem: function (key) {
    try {
      const text = localStorage.getItem(UTF8ToString(key));
      return text === null ? 0 : allocateUTF8(text);
    } catch (refusal) {
      return 0;
    }
  },

  PageWriteItem: function (key, text) {
    try {
      if (text) localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
      else localStorage.removeItem(UTF8ToString(key));
      return true;
    } catch (refusal) {
      return false;
    }
  },

  // SDL's sound code calls these two without declaring them, so a function that is always linked does it.
  PageThrow__deps: ['$autoResumeAudioContext', '$dynCall'],
  PageThrow: function (message) {
    throw new Error(UTF8ToString(message));
  },
});
