// fflate's gunzip alone, for a browser without DecompressionStream. A module of its own so that
// compile.js can require it, not import it: the bundle keeps only gunzip of fflate and evaluates
// it, tables and all, at that first require (requiring 'fflate' itself kept the whole package).
export {gunzipSync} from 'fflate';
