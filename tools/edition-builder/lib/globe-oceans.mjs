// The five sea areas of the globe, numbers 0 … 4 of every globe edition: the Pacific, the Atlantic
// (with the Caribbean and the Gulf of Mexico), the Indian Ocean, the polar seas, and the
// Mediterranean with the Black Sea, the Caspian and the Baltic. Boxes of longitude and latitude
// are enough: near a coast the sea takes the coast's number anyway.

export const oceans = [
  { name: 'Pacific', lon: -160, lat: 0 },
  { name: 'Atlantic', lon: -30, lat: 10 },
  { name: 'Indian', lon: 75, lat: -20 },
  { name: 'Polar', lon: 0, lat: 80 },
  { name: 'Inland', lon: 18, lat: 35 },
];

const within = (lon, lat, lon0, lon1, lat0, lat1) => lon >= lon0 && lon < lon1 && lat >= lat0 && lat < lat1;

export function oceanAt(lon, lat) {
  if (within(lon, lat, -5.6, 0, 30, 41) || within(lon, lat, 0, 37, 30, 46) || within(lon, lat, 26, 42, 40.5, 47.5) ||
      within(lon, lat, 46, 55.5, 36, 47.5) || within(lon, lat, 9.5, 31, 53, 66)) return 4;
  if (lat >= 66 || lat < -58 || within(lon, lat, -95, -76, 51, 66)) return 3;
  if (lon >= 20 && lon < 147 && lat < 31 && (lon < 100 || lat < -8)) return 2;
  if (lon >= 20 && lon < 147) return 0;
  if ((lon >= -70 && lon < 20) || (lat > 9 && lon >= -84 && lon < 20) || (lat > 18 && lon >= -98 && lon < 20)) return 1;
  return 0;
}
