// The page side of the browser platform, linked into the module with --js-library: canvas
// text (shaping, bidi, font fallback and line breaks by the browser), Web Audio, pointer and
// lifecycle events, the IndexedDB flush of the data folder, screenshots and open-URL.
// The C++ side (src/engine/backends/web) calls these; events come back through the exported
// tessera_* functions.

mergeInto(LibraryManager.library, {
  $TesseraText: {
    canvas: null,
    ctx: null,
    cjk: false,
    japanese: false,   // Han characters in their Japanese forms (the language is Japanese)
    jpFace: false,
    // Latin, Cyrillic, Arabic, Hebrew and Thai come with the page; CJK from the device, or
    // the shipped font once a CJK language is chosen (TesseraCJK is declared only then).
    family: function () {
      var f = '"Tessera Sans", "Tessera Arabic", "Tessera Thai", "Tessera Hebrew"';
      if (TesseraText.japanese) f += ', "Tessera CJK JP"';
      if (TesseraText.cjk) f += ', "Tessera CJK"';
      return f + ', sans-serif';
    },
    font: function (px, bold) {
      return (bold ? 'bold ' : '') + px + 'px ' + TesseraText.family();
    },
    context: function () {
      if (!TesseraText.ctx) {
        TesseraText.canvas = document.createElement('canvas');
        TesseraText.canvas.width = 16;
        TesseraText.canvas.height = 16;
        // Every label is read back into a texture: a canvas in memory makes that a copy, where
        // a GPU canvas waits for the GPU at each read (half a second for the first menu).
        TesseraText.ctx = TesseraText.canvas.getContext('2d', { willReadFrequently: true });
      }
      return TesseraText.ctx;
    },
    isRtlChar: function (cp) {
      return (cp >= 0x0590 && cp <= 0x08ff) || (cp >= 0xfb1d && cp <= 0xfdff) || (cp >= 0xfe70 && cp <= 0xfeff);
    },
    // The paragraph direction: that of the first strong character (digits and spaces are not).
    rtl: function (s) {
      for (var ch of s) {
        var cp = ch.codePointAt(0);
        if (TesseraText.isRtlChar(cp)) return true;
        if (/\p{L}/u.test(ch)) return false;
      }
      return false;
    },
    isWide: function (cp) {
      return (cp >= 0x2e80 && cp <= 0x9fff) || (cp >= 0xac00 && cp <= 0xd7af) || (cp >= 0xf900 && cp <= 0xfaff) ||
        (cp >= 0xff00 && cp <= 0xffef) || (cp >= 0x20000 && cp <= 0x3134f);
    },
    // Characters that may not start a line (closing punctuation, CJK small kana and marks).
    noStart: function (ch) {
      return /^[\p{Pe}\p{Pf}\p{Po}\p{M}]/u.test(ch) && !/^[¿¡]/.test(ch);
    },
    // Where a line may break, as UTF-16 offsets: after spaces, at word boundaries of scripts
    // written without spaces (Thai, by the browser's dictionary), and around CJK characters.
    breaks: function (s, lang) {
      var out = [];
      var seg = (typeof Intl !== 'undefined' && Intl.Segmenter) ? new Intl.Segmenter(lang || undefined, { granularity: 'word' }) : null;
      var bounds = [];
      if (seg) {
        for (var part of seg.segment(s)) bounds.push(part.index);
      } else {
        for (var i = 0; i < s.length; i++) bounds.push(i);
      }
      for (var k = 1; k < bounds.length; k++) {
        var at = bounds[k];
        var before = s.codePointAt(at - 1 >= 0 && s.charCodeAt(at - 1) >= 0xdc00 && s.charCodeAt(at - 1) < 0xe000 ? at - 2 : at - 1);
        var after = s.codePointAt(at);
        var afterCh = String.fromCodePoint(after);
        if (TesseraText.noStart(afterCh)) continue;
        var space = before === 0x20 || before === 0x3000;
        var thai = (before >= 0x0e00 && before <= 0x0eff) || (after >= 0x0e00 && after <= 0x0eff);
        var wide = TesseraText.isWide(before) || TesseraText.isWide(after);
        if (space || thai || wide) out.push(at);
      }
      // Inside a run of CJK the word segmenter may join characters; every one may break.
      for (var j = 1; j < s.length; j++) {
        var a = s.codePointAt(j - 1), b = s.codePointAt(j);
        if (s.charCodeAt(j) >= 0xdc00 && s.charCodeAt(j) < 0xe000) continue;
        if (TesseraText.isWide(a) && TesseraText.isWide(b) && !TesseraText.noStart(String.fromCodePoint(b))) out.push(j);
      }
      out.sort(function (x, y) { return x - y; });
      return out.filter(function (v, i) { return i === 0 || out[i - 1] !== v; });
    },
    measure: function (s, px, bold) {
      var ctx = TesseraText.context();
      ctx.font = TesseraText.font(px, bold);
      ctx.direction = TesseraText.rtl(s) ? 'rtl' : 'ltr';
      return ctx.measureText(s).width;
    },
    // Greedy line breaking at the break opportunities; a word wider than the line breaks
    // between grapheme clusters.
    wrap: function (s, px, bold, width, lang) {
      var fits = function (a, b) { return TesseraText.measure(s.substring(a, b).replace(/\s+$/u, ''), px, bold) <= width; };
      var cuts = [];
      var start = 0;
      var opps = TesseraText.breaks(s, lang);
      opps.push(s.length);
      var good = 0;
      for (var i = 0; i < opps.length; i++) {
        var b = opps[i];
        if (fits(start, b)) { good = b; continue; }
        var cut = good > start ? good : b;
        if (good <= start) {
          var gseg = (typeof Intl !== 'undefined' && Intl.Segmenter) ? new Intl.Segmenter(lang || undefined, { granularity: 'grapheme' }) : null;
          var best = start;
          if (gseg) {
            for (var g of gseg.segment(s.substring(start, b))) {
              var at = start + g.index;
              if (at > start && fits(start, at)) best = at;
            }
          }
          if (best > start) cut = best;
        }
        cuts.push(cut);
        start = cut;
        good = start;
        if (cut !== b) i--;
      }
      // No last line of one word where words are set apart by spaces: the line before gives
      // it its own last word when both still fit (as the desktop's wrapping does).
      var k = cuts.length;
      if (k >= 1) {
        var last = cuts[k - 1], prev = k >= 2 ? cuts[k - 2] : 0;
        var space = function (at) { return at > 0 && /\s/u.test(s.charAt(at - 1)); };
        var oneWord = space(last) && !opps.some(function (o) { return o > last && o < s.length; });
        var moved = 0;
        if (oneWord) opps.forEach(function (o) { if (o > prev && o < last && space(o)) moved = o; });
        if (moved > prev && fits(moved, s.length)) cuts[k - 1] = moved;
      }
      return cuts;
    },
  },

  // Width in CSS pixels of one line of plain text at px pixels.
  tessera_text_measure__deps: ['$TesseraText'],
  tessera_text_measure: function (textPtr, px, bold) {
    return TesseraText.measure(UTF8ToString(textPtr), px, !!bold);
  },

  // Line breaks of one paragraph wrapped at widthPx, as code point offsets written into out
  // (at most max); returns how many.
  tessera_text_wrap__deps: ['$TesseraText'],
  tessera_text_wrap: function (textPtr, px, bold, widthPx, out, max) {
    var s = UTF8ToString(textPtr);
    var cuts = TesseraText.wrap(s, px, !!bold, widthPx, document.documentElement.lang || undefined);
    var n = 0;
    for (var i = 0; i < cuts.length && n < max; i++) {
      // UTF-16 offset -> code point offset
      HEAP32[(out >> 2) + n] = Array.from(s.substring(0, cuts[i])).length;
      n++;
    }
    return n;
  },

  // Draws one line into GL texture `tex`: pieces of text (UTF-8, '\x1f' between pieces) in
  // logical order with one colour each (0xRRGGBBAA; 0 draws white, for the label to tint).
  // Returns the width in pixels; the height is written to *outH, the direction to *outRtl.
  tessera_text_render__deps: ['$TesseraText', '$GL'],
  tessera_text_render: function (tex, textPtr, colorsPtr, nPieces, px, bold, outH, outRtl) {
    var pieces = UTF8ToString(textPtr).split('\x1f');
    var whole = pieces.join('');
    var ctx = TesseraText.context();
    var font = TesseraText.font(px, !!bold);
    var rtl = TesseraText.rtl(whole);
    ctx.font = font;
    ctx.direction = rtl ? 'rtl' : 'ltr';
    var m = ctx.measureText(whole);
    var asc = Math.ceil(m.fontBoundingBoxAscent || px * 0.9);
    var desc = Math.ceil(m.fontBoundingBoxDescent || px * 0.3);
    var pad = Math.ceil(px * 0.15);  // overhangs of italics, marks and Thai vowels
    var w = Math.max(1, Math.ceil(m.width) + 2 * pad);
    var h = Math.max(1, asc + desc);
    var c = TesseraText.canvas;
    if (c.width < w || c.height < h) {
      c.width = Math.max(c.width, w);
      c.height = Math.max(c.height, h);
    }
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.clearRect(0, 0, c.width, c.height);
    ctx.font = font;
    ctx.direction = rtl ? 'rtl' : 'ltr';
    ctx.textBaseline = 'alphabetic';
    ctx.textAlign = 'left';
    var colour = function (k) {
      var v = nPieces > 0 ? HEAPU32[(colorsPtr >> 2) + k] : 0;
      if (!v) return '#ffffff';
      return 'rgba(' + (v >>> 24) + ',' + ((v >>> 16) & 255) + ',' + ((v >>> 8) & 255) + ',' + ((v & 255) / 255) + ')';
    };
    if (pieces.length <= 1) {
      ctx.fillStyle = colour(0);
      ctx.fillText(whole, pad, asc);
    } else {
      // Coloured pieces follow each other in the paragraph's direction.
      ctx.textAlign = rtl ? 'right' : 'left';
      var x = rtl ? w - pad : pad;
      for (var k = 0; k < pieces.length; k++) {
        ctx.fillStyle = colour(k);
        ctx.fillText(pieces[k], x, asc);
        var pw = ctx.measureText(pieces[k]).width;
        x += rtl ? -pw : pw;
      }
    }
    var img = ctx.getImageData(0, 0, w, h);
    GLctx.bindTexture(GLctx.TEXTURE_2D, GL.textures[tex]);
    GLctx.pixelStorei(GLctx.UNPACK_ALIGNMENT, 1);
    GLctx.texImage2D(GLctx.TEXTURE_2D, 0, GLctx.RGBA, w, h, 0, GLctx.RGBA, GLctx.UNSIGNED_BYTE, img.data);
    HEAP32[outH >> 2] = h;
    HEAP32[outRtl >> 2] = rtl ? 1 : 0;
    return w;
  },

  // The CJK web font: declared on the first call (a CJK language was chosen); the device's
  // own CJK fonts are tried first, the shipped file only when none is there.
  // Japanese takes a face of its own, tried first, because the same Han character has
  // different forms in Chinese and Japanese fonts (a label of only kanji has no kana to tell).
  tessera_text_want_cjk__deps: ['$TesseraText'],
  tessera_text_want_cjk: function (cjk, japanese) {
    if (typeof FontFace === 'undefined') return;
    japanese = cjk && japanese;
    var declare = function (name, sources) {
      var face = new FontFace(name, sources);
      document.fonts.add(face);
      face.load().then(function () { Module._tessera_fonts_changed(); },
        function (e) { console.warn('[Text] the CJK font could not be loaded: ' + e); });
    };
    if (cjk && !TesseraText.cjk) {
      TesseraText.cjk = true;
      declare('Tessera CJK', 'local("Noto Sans CJK SC"), local("Noto Sans CJK JP"), local("PingFang SC"), ' +
        'local("Hiragino Sans GB"), local("Microsoft YaHei"), local("Source Han Sans SC"), url(fonts/cjk.woff2)');
    }
    if (japanese && !TesseraText.jpFace) {
      TesseraText.jpFace = true;
      declare('Tessera CJK JP', 'local("Noto Sans CJK JP"), local("Hiragino Sans"), local("Hiragino Kaku Gothic ProN"), ' +
        'local("Yu Gothic"), local("Meiryo"), local("Source Han Sans JP")');
    }
    if (TesseraText.japanese !== !!japanese) {
      TesseraText.japanese = !!japanese;
      Module._tessera_fonts_changed();
    }
  },

  // ---- audio ----
  $TesseraAudio: {
    ctx: null,
    buffers: {},   // file -> AudioBuffer, or a Promise while decoding
    channels: {},  // channel -> {gain, source, file, loop}
    unlocked: false,
    paused: false,
    // Sound starts after the first frame: making the AudioContext costs the page tens of
    // milliseconds (far more on a busy phone), and the first frame has nothing to play.
    // Until then a loop the game starts (the music) is kept per channel and started then;
    // a one-shot effect of a scripted run that plays before any frame is not heard.
    live: false,
    early: {},     // channel -> {file, loop, volume}
    goLive: function () {
      if (TesseraAudio.live) return;
      TesseraAudio.live = true;
      var early = TesseraAudio.early;
      TesseraAudio.early = {};
      if (TesseraAudio.unlocked) TesseraAudio.unlock();
      for (var ch in early) TesseraAudio.play(+ch, early[ch].file, early[ch].loop, early[ch].volume);
    },
    context: function () {
      if (!TesseraAudio.ctx) {
        var AC = window.AudioContext || window.webkitAudioContext;
        if (!AC) return null;
        TesseraAudio.ctx = new AC();
      }
      return TesseraAudio.ctx;
    },
    // Browsers keep sound off until the player touches the page.
    unlock: function () {
      TesseraAudio.unlocked = true;
      if (!TesseraAudio.live) return;
      var ctx = TesseraAudio.context();
      if (ctx && ctx.state !== 'running' && !TesseraAudio.paused) ctx.resume();
      TesseraAudio.unlocked = true;
    },
    channel: function (ch) {
      var c = TesseraAudio.channels[ch];
      if (!c) {
        var ctx = TesseraAudio.context();
        if (!ctx) return null;
        c = { gain: ctx.createGain(), source: null, file: '', loop: false, token: 0 };
        c.gain.connect(ctx.destination);
        TesseraAudio.channels[ch] = c;
      }
      return c;
    },
    // Resolved once the first frame is up: what is fetched later waits for it.
    firstFrame: null,
    firstFrameReached: null,
    afterFirstFrame: function () {
      if (!TesseraAudio.firstFrame)
        TesseraAudio.firstFrame = new Promise(function (r) { TesseraAudio.firstFrameReached = r; });
      return TesseraAudio.firstFrame;
    },
    // decodeAudioData by its callbacks, which every version has (older ones return no Promise).
    decode: function (ctx, bytes) {
      return new Promise(function (ok, no) {
        var p = ctx.decodeAudioData(bytes, ok, function (e) { no(e || new Error('not decodable')); });
        if (p && p.catch) p.catch(function () {});  // the error callback has it
      });
    },
    buffer: function (file) {
      var b = TesseraAudio.buffers[file];
      if (b) return b;
      var ctx = TesseraAudio.context();
      var bytes;
      try {
        bytes = FS.readFile(file);
      } catch (e) {
        console.warn('[Audio] cannot read ' + file);
        return null;
      }
      // An empty file in the package stands for one served beside the page (the music): it is
      // fetched once the first frame is up, so the game starts silent and the music comes later.
      var data = bytes.length > 0 ? Promise.resolve(bytes.slice().buffer) :
        TesseraAudio.afterFirstFrame().then(function () {
          return fetch('music/' + file.split('/').pop());
        }).then(function (r) {
          if (!r.ok) throw new Error('HTTP ' + r.status);
          return r.arrayBuffer();
        });
      // A browser whose decodeAudioData has no Ogg Vorbis gets the same sound as WAV, kept
      // beside the page for it alone.
      var name = file.split('/').pop();
      var wav = function () {
        return fetch('wav/' + name.replace(/\.ogg$/, '.wav')).then(function (r) {
          if (!r.ok) throw new Error('HTTP ' + r.status);
          return r.arrayBuffer();
        }).then(function (w) { return TesseraAudio.decode(ctx, w); });
      };
      b = data.then(function (copy) {
        var decoded = TesseraAudio.decode(ctx, copy);
        return /\.ogg$/.test(name) ? decoded.catch(wav) : decoded;
      }).then(function (buf) {
        TesseraAudio.buffers[file] = buf;
        return buf;
      }, function (e) {
        console.warn('[Audio] cannot decode ' + file + ': ' + e);
        TesseraAudio.buffers[file] = null;
        return null;
      });
      b.fetched = bytes.length === 0;
      TesseraAudio.buffers[file] = b;
      return b;
    },
    play: function (channel, file, loop, volume) {
      if (!TesseraAudio.live) {
        if (loop) TesseraAudio.early[channel] = { file: file, loop: loop, volume: volume };
        else delete TesseraAudio.early[channel];
        return;
      }
      var c = TesseraAudio.channel(channel);
      if (!c) return;
      TesseraAudio.stop(c);
      c.gain.gain.cancelScheduledValues(0);
      c.gain.gain.value = volume;
      c.file = file;
      c.loop = !!loop;
      var token = c.token;
      c.pending = true;
      var start = function (buf, late) {
        if (token !== c.token) return;
        c.pending = false;
        if (!buf) return;
        // A sound that had to be fetched fades in rather than starting mid-phrase at full volume.
        if (late) {
          var now = TesseraAudio.ctx.currentTime;
          c.gain.gain.cancelScheduledValues(now);
          c.gain.gain.setValueAtTime(0, now);
          c.gain.gain.linearRampToValueAtTime(volume, now + 2);
        }
        var src = TesseraAudio.ctx.createBufferSource();
        src.buffer = buf;
        src.loop = !!loop;  // a looping buffer source has no seam
        src.connect(c.gain);
        src.onended = function () { if (c.source === src) c.source = null; };
        src.start();
        c.source = src;
      };
      var b = TesseraAudio.buffer(file);
      if (!b) return;
      if (b instanceof Promise) {
        var late = !!b.fetched;
        b.then(function (buf) { start(buf, late); });
      } else start(b, false);
    },
    stop: function (c) {
      c.token++;
      c.pending = false;
      if (c.source) {
        try { c.source.stop(); } catch (e) {}
        c.source.disconnect();
        c.source = null;
      }
    },
  },

  tessera_audio_play__deps: ['$TesseraAudio'],
  tessera_audio_play: function (channel, filePtr, loop, volume) {
    TesseraAudio.play(channel, UTF8ToString(filePtr), !!loop, volume);
  },
  tessera_audio_stop__deps: ['$TesseraAudio'],
  tessera_audio_stop: function (channel) {
    delete TesseraAudio.early[channel];
    var c = TesseraAudio.channels[channel];
    if (c) TesseraAudio.stop(c);
  },
  tessera_audio_volume__deps: ['$TesseraAudio'],
  tessera_audio_volume: function (channel, volume) {
    if (!TesseraAudio.live) {
      if (TesseraAudio.early[channel]) TesseraAudio.early[channel].volume = volume;
      return;
    }
    var c = TesseraAudio.channel(channel);
    if (!c) return;
    c.gain.gain.cancelScheduledValues(0);
    c.gain.gain.value = volume;
  },
  // A hidden tab holds its sound where it is; shown again, it goes on from there.
  tessera_audio_pause__deps: ['$TesseraAudio'],
  tessera_audio_pause: function (paused) {
    TesseraAudio.paused = !!paused;
    var ctx = TesseraAudio.ctx;
    if (!ctx) return;
    if (paused) { if (ctx.state === 'running') ctx.suspend(); }
    else if (TesseraAudio.unlocked && ctx.state !== 'running') ctx.resume();
  },
  tessera_audio_playing__deps: ['$TesseraAudio'],
  tessera_audio_playing: function (channel) {
    if (TesseraAudio.early[channel]) return 1;
    var c = TesseraAudio.channels[channel];
    return c && (c.source || c.pending) ? 1 : 0;
  },

  // ---- the page ----
  $TesseraPage: {
    pointers: {},  // pointerId -> last client position, for a cancelled touch
    syncing: false,
    syncAgain: false,
    syncWaiters: [],
    canvas: function () { return document.getElementById('canvas'); },
    // CSS pixels of the canvas to its drawing-buffer pixels.
    toPixels: function (e) {
      var c = TesseraPage.canvas();
      var r = c.getBoundingClientRect();
      var sx = r.width > 0 ? c.width / r.width : 1, sy = r.height > 0 ? c.height / r.height : 1;
      return [(e.clientX - r.left) * sx, (e.clientY - r.top) * sy];
    },
    // Writes the data folder to IndexedDB; writes asked for while one runs make one more.
    sync: function (done) {
      if (done) TesseraPage.syncWaiters.push(done);
      if (TesseraPage.syncing) { TesseraPage.syncAgain = true; return; }
      TesseraPage.syncing = true;
      FS.syncfs(false, function (err) {
        if (err) {
          console.error('[Files] saving to IndexedDB failed: ' + err);
          Module._tessera_storage_failed();
        }
        TesseraPage.syncing = false;
        if (TesseraPage.syncAgain) {
          TesseraPage.syncAgain = false;
          TesseraPage.sync();
          return;
        }
        var w = TesseraPage.syncWaiters;
        TesseraPage.syncWaiters = [];
        for (var i = 0; i < w.length; i++) w[i]();
      });
    },
  },

  tessera_page_install__deps: ['$TesseraPage', '$TesseraAudio'],
  tessera_page_install: function () {
    var c = TesseraPage.canvas();
    var send = function (kind, e) {
      var p = TesseraPage.toPixels(e);
      var id = e.pointerType === 'mouse' ? -1 : e.pointerId;
      Module._tessera_pointer(kind, id, p[0], p[1]);
    };
    c.addEventListener('pointerdown', function (e) {
      TesseraAudio.unlock();
      if (e.pointerType === 'mouse' && e.button !== 0) return;
      TesseraPage.pointers[e.pointerId] = e;
      try { c.setPointerCapture(e.pointerId); } catch (x) {}
      send(0, e);
      e.preventDefault();
    });
    c.addEventListener('pointermove', function (e) {
      if (!(e.pointerId in TesseraPage.pointers)) return;
      TesseraPage.pointers[e.pointerId] = e;
      send(1, e);
      e.preventDefault();
    });
    var up = function (e) {
      var last = TesseraPage.pointers[e.pointerId];
      if (!last) return;
      delete TesseraPage.pointers[e.pointerId];
      // A cancelled touch (the browser took the gesture) is released where it last was.
      send(2, e.type === 'pointercancel' ? last : e);
      e.preventDefault();
    };
    c.addEventListener('pointerup', up);
    c.addEventListener('pointercancel', up);
    c.addEventListener('lostpointercapture', up);
    // No page scroll, zoom, text selection or context menu on the game.
    c.addEventListener('touchstart', function (e) { e.preventDefault(); }, { passive: false });
    c.addEventListener('touchmove', function (e) { e.preventDefault(); }, { passive: false });
    c.addEventListener('contextmenu', function (e) { e.preventDefault(); });
    c.addEventListener('selectstart', function (e) { e.preventDefault(); });
    document.addEventListener('keydown', function (e) {
      TesseraAudio.unlock();
      // Escape is the game's Back: it closes the top panel or goes back one screen.
      if (e.key === 'Escape' && !e.repeat) {
        Module._tessera_back();
        e.preventDefault();
        return;
      }
      // Other keys by the names the desktop gives them ("ctrl+z", "return", "4"), and the
      // text a key types, for the screens that take keys (the puzzle editor).
      if (e.repeat || e.altKey || e.isComposing) return;
      var k = e.key, name = '';
      var named = { Enter: 'return', Backspace: 'backspace', ArrowLeft: 'left', ArrowRight: 'right',
                    ArrowUp: 'up', ArrowDown: 'down', ' ': 'space' };
      if (k.length === 1 && /[A-Za-z0-9]/.test(k)) name = k.toLowerCase();
      else if (named[k]) name = named[k];
      var ctrl = e.ctrlKey || e.metaKey;
      if (name && e.shiftKey) name = 'shift+' + name;
      if (name && ctrl) name = 'ctrl+' + name;
      // One character (a pair of UTF-16 halves for one beyond the first plane), not a key name.
      var one = k.length === 1 || (k.length === 2 && k.charCodeAt(0) >= 0xD800 && k.charCodeAt(0) < 0xDC00);
      var text = !ctrl && one ? k : '';
      if (!name && !text) return;
      var pass = function (s) {
        var n = lengthBytesUTF8(s) + 1, p = Module._malloc(n);
        stringToUTF8(s, p, n);
        return p;
      };
      var a = pass(name), b = pass(text);
      Module._tessera_key(a, b);
      Module._free(a);
      Module._free(b);
      // The editor's undo and redo, not the page's.
      if (name === 'ctrl+z' || name === 'ctrl+y' || name === 'ctrl+shift+z') e.preventDefault();
    });

    var resize = function () {
      var dpr = window.devicePixelRatio || 1;
      var r = c.getBoundingClientRect();
      var w = Math.max(1, Math.round(r.width * dpr)), h = Math.max(1, Math.round(r.height * dpr));
      if (c.width !== w || c.height !== h) {
        c.width = w;
        c.height = h;
      }
      Module._tessera_resize(w, h);
    };
    window.addEventListener('resize', resize);
    if (window.visualViewport) window.visualViewport.addEventListener('resize', resize);
    resize();

    // Back stays in the game: one history entry stands for the game's own steps back. Back
    // takes it and the game closes its top panel or goes back a screen, and the entry is put
    // again; on the main menu with nothing open the game has nothing to go back from, and Back
    // goes on to the page before. (An entry pushed before the player touched the page may be
    // skipped by the browser's Back; every touch after that counts as the page's own.)
    if (window.history && history.pushState) {
      history.replaceState({ tessera: 'page' }, '');
      history.pushState({ tessera: 'game' }, '');
      window.addEventListener('popstate', function () {
        if (Module._tessera_back()) history.pushState({ tessera: 'game' }, '');
        else history.back();
      });
    }

    document.addEventListener('visibilitychange', function () {
      Module._tessera_lifecycle(document.visibilityState === 'hidden' ? 0 : 1);
    });
    window.addEventListener('pagehide', function () { Module._tessera_lifecycle(2); });
    window.addEventListener('pageshow', function (e) { if (e.persisted) Module._tessera_lifecycle(1); });
  },

  // The data folder: IndexedDB mounted at path, read in before the game starts.
  tessera_files_mount__deps: ['$TesseraPage', '$IDBFS'],
  tessera_files_mount: function (pathPtr, then) {
    var path = UTF8ToString(pathPtr);
    try { FS.mkdir(path); } catch (e) {}
    FS.mount(IDBFS, {}, path);
    FS.syncfs(true, function (err) {
      if (err) console.error('[Files] cannot read the saved data from IndexedDB: ' + err);
      {{{ makeDynCall('v', 'then') }}}();
      // Told once the game runs (the tip needs its screens).
      if (err) Module._tessera_storage_failed();
    });
  },
  tessera_files_flush__deps: ['$TesseraPage'],
  tessera_files_flush: function () { TesseraPage.sync(); },
  // Asked at the first save: a browser may then keep the data when space runs short.
  tessera_files_persist: function () {
    if (navigator.storage && navigator.storage.persist) {
      navigator.storage.persist().then(function (granted) {
        console.log('[Files] persistent storage ' + (granted ? 'granted' : 'not granted'));
      }, function () {});
    }
  },

  // The harness finished: its closing line goes to the title once every save is in IndexedDB.
  tessera_harness_done__deps: ['$TesseraPage'],
  tessera_harness_done: function (summaryPtr, status) {
    var summary = UTF8ToString(summaryPtr);
    TesseraPage.sync(function () {
      window.tesseraHarness = { done: true, status: status, summary: summary };
      document.title = summary;
    });
  },

  // A screenshot of the drawing buffer (RGBA rows from the bottom) kept for the driver.
  tessera_screenshot__deps: ['$TesseraPage'],
  tessera_screenshot: function (namePtr, pixels, w, h) {
    var name = UTF8ToString(namePtr);
    var c = document.createElement('canvas');
    c.width = w;
    c.height = h;
    var ctx = c.getContext('2d');
    var img = ctx.createImageData(w, h);
    var row = w * 4;
    for (var y = 0; y < h; y++) img.data.set(HEAPU8.subarray(pixels + (h - 1 - y) * row, pixels + (h - y) * row), y * row);
    ctx.putImageData(img, 0, 0);
    window.tesseraShots = window.tesseraShots || {};
    window.tesseraShots[name] = c.toDataURL('image/png');
    return 1;
  },

  // System language: the browser's first preferred one ("zh-TW").
  tessera_page_language: function (out, max) {
    var l = (navigator.languages && navigator.languages[0]) || navigator.language || '';
    stringToUTF8(l, out, max);
  },

  // Opens a link in a new tab; only web and store links, never script or data URLs.
  tessera_open_url: function (urlPtr) {
    var url = UTF8ToString(urlPtr);
    if (!/^(https?|market|mailto):/i.test(url)) {
      console.warn('[SystemInfo] refused to open ' + url);
      return 0;
    }
    var w = window.open(url, '_blank', 'noopener');
    return 1;
  },

  // The shell's hooks: the first frame is up (the loading bar goes), or the game cannot run.
  tessera_page_first_frame__deps: ['$TesseraAudio'],
  tessera_page_first_frame: function () {
    TesseraAudio.afterFirstFrame();
    TesseraAudio.firstFrameReached();
    if (Module.onFirstFrame) Module.onFirstFrame();
    // After this frame is handed to the page, not inside it.
    setTimeout(TesseraAudio.goLive, 0);
  },
  // A message for the player on the page itself (a link that cannot be followed).
  tessera_page_notice: function (textPtr) {
    var text = UTF8ToString(textPtr);
    console.warn('[Page] ' + text);
    if (Module.onNotice) Module.onNotice(text);
  },
  // Whether the browser has WebGL 2 at all (the context itself is made at the first frame).
  tessera_gl_supported: function () {
    return typeof WebGL2RenderingContext !== 'undefined' ? 1 : 0;
  },
  tessera_page_failed: function (whyPtr) {
    var why = UTF8ToString(whyPtr);
    console.error(why);
    if (Module.onFailed) Module.onFailed(why);
  },

  // Numbers as the player's language writes them, by the browser's Intl. Chromium's data
  // writes plain "ar" with Latin digits, the desktop's ICU with Arabic-Indic ones: the game
  // shows the same digits on both.
  $tesseraNumberTag: function (tagPtr) {
    var tag = UTF8ToString(tagPtr);
    if (tag === 'ar') return 'ar-u-nu-arab';
    return tag || undefined;
  },
  // Making a formatter costs far more than formatting: one is kept per language and style.
  $tesseraNumberFormat: function (tag, key, options) {
    var cache = tesseraNumberFormat.cache || (tesseraNumberFormat.cache = {});
    var k = (tag || '') + '|' + key;
    return cache[k] || (cache[k] = new Intl.NumberFormat(tag, options));
  },
  tessera_number_integer__deps: ['$tesseraNumberTag', '$tesseraNumberFormat'],
  tessera_number_integer: function (value, tagPtr, sign, out, max) {
    var tag = tesseraNumberTag(tagPtr);
    var text;
    try {
      text = tesseraNumberFormat(tag, sign ? 'int+' : 'int',
        { maximumFractionDigits: 0, signDisplay: sign ? 'always' : 'auto' }).format(value);
    } catch (e) {
      text = (sign && value >= 0 ? '+' : '') + String(value);
    }
    stringToUTF8(text, out, max);
  },
  tessera_number_percent__deps: ['$tesseraNumberTag', '$tesseraNumberFormat'],
  tessera_number_percent: function (value, digits, tagPtr, out, max) {
    var tag = tesseraNumberTag(tagPtr);
    var text;
    try {
      text = tesseraNumberFormat(tag, '%' + digits, { style: 'percent', minimumFractionDigits: digits,
        maximumFractionDigits: digits }).format(value / 100);
    } catch (e) {
      text = value.toFixed(digits) + '%';
    }
    stringToUTF8(text, out, max);
  },
});
