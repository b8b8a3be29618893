// fflate's gunzip alone, for a browser without DecompressionStream (compile.js).
export {gunzipSync} from 'fflate';
