/** The destinations page, where a game the catalogue lacks can still be tested. */
export const destinationsPath = '/tarn-well/manual';
